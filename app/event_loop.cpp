#include "app/event_loop.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <cerrno>
#include <utility>
#include <vector>

#include "app/localized.h"
#include "build_config.h"
#include "platform/exceptions.h"

namespace {
bool gQuitting = false;
bool gReporting = false;
// What waits for the error alert to be answered.
std::vector<std::function<void()>> gAfterReport;

// More names than this make an alert taller than a small screen.
constexpr int kMaxListedDocuments = 12;

void BeginQuit() {
  if (gQuitting) return;
  gQuitting = true;
  // Makes every running event loop of the thread return, the main one with 0.
  QCoreApplication::exit(0);
}
}  // namespace

namespace EventLoop {

void Guard(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const QuitRequested&) {
    // The quit is under way; the loops are returning.
  } catch (const std::exception& error) {
    ReportUnhandled(QString::fromUtf8(error.what()));
  } catch (...) {
    ReportUnhandled(QStringLiteral("An unknown error occurred."));
  }
}

int ShowModal(QDialog& dialog) {
  if (gQuitting) throw QuitRequested{};
  const int result = dialog.exec();
  if (gQuitting) throw QuitRequested{};
  return result;
}

void RequestQuit() {
  BeginQuit();
  throw QuitRequested{};
}

bool IsQuitting() { return gQuitting; }

bool DeferUntilErrorRead(const std::function<void()>& action) {
  if (!gReporting) return false;
  gAfterReport.push_back(action);
  return true;
}

void ResetQuitForTests() {
  gQuitting = false;
  gAfterReport.clear();
  // QCoreApplication::exit leaves the thread's loops refusing to run until the
  // application's own exec starts again; a short exec clears that.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

namespace {

// Shows an error alert; what waited for it runs once it has been answered, in the frame
// of the code that reported, which then goes on to its end.
void ShowErrorAlert(QMessageBox& box) {
  gReporting = true;
  box.exec();
  gReporting = false;
  const std::vector<std::function<void()>> waiting = std::exchange(gAfterReport, {});
  if (!gQuitting)
    for (const auto& action : waiting) action();
}

QString Reason(int errorNumber) {
  switch (errorNumber) {
    case EISDIR:
      return kReason_Folder();
    case EINVAL:
      return kReason_NotRegularFile();
    case EACCES:
    case EPERM:
      return kReason_NoPermission();
    default:
      return kReason_ReadError();
  }
}

}  // namespace

void ReportUnhandled(const QString& text) {
  // One alert at a time: an error while the alert is up is not stacked on it.
  if (gReporting || gQuitting) return;
  QMessageBox box(QMessageBox::Critical, QStringLiteral(VORNID_APP_NAME), text, QMessageBox::Ok);
  box.setObjectName("UnhandledErrorAlert");
  ShowErrorAlert(box);
}

void ReportUnreadableDocuments(const QList<UnreadableDocument>& documents, bool othersInBatch) {
  if (gQuitting) throw QuitRequested{};
  if (documents.isEmpty()) return;
  QString text;
  QStringList details;
  if (documents.size() == 1) {
    text = kAlert_DocumentNotOpened().arg(documents.first().Name);
    details << Reason(documents.first().ErrorNumber);
  } else {
    text = kAlert_DocumentsNotOpened().arg(documents.size());
    for (const UnreadableDocument& document : documents.mid(0, kMaxListedDocuments))
      details << document.Name + ": " + Reason(document.ErrorNumber);
    if (documents.size() > kMaxListedDocuments) details << QStringLiteral("\u2026");
  }
  if (othersInBatch) details << QString() << kAlert_OtherDocumentsAsUsual();
  QMessageBox box(QMessageBox::Warning, QStringLiteral(VORNID_APP_NAME), text, QMessageBox::Ok);
  box.setObjectName("UnreadableDocumentsAlert");
  box.setInformativeText(details.join('\n'));
  ShowErrorAlert(box);
  if (gQuitting) throw QuitRequested{};
}

}  // namespace EventLoop
