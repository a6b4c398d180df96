// The cost of starting a Qt Widgets application at all: it starts its event loop and
// quits at once. bench/dispatch compares Vorn Id's whole run with this.
#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QTimer::singleShot(0, &app, &QCoreApplication::quit);
  return QApplication::exec();
}
