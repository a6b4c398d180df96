#pragma once
// How the program's handlers meet Qt's event loop: every handler the program owns runs
// inside Guard, every nested modal loop through ShowModal, and a quit the program asks
// for (RequestQuit) ends its work at once, from however deep inside modal loops.
//
// A quit request makes every running event loop return and throws QuitRequested, which
// unwinds the asking code to its handler's Guard. A modal loop that returns because of
// the quit throws QuitRequested in turn, so the code around it goes no further either;
// the outermost loop then returns exit code 0 and main runs App::Event_Close.
#include <QList>
#include <QString>
#include <exception>
#include <functional>

class QDialog;

namespace EventLoop {

// Runs a handler; swallows a quit request and reports any other exception in one
// modal alert. Nothing escapes into Qt.
void Guard(const std::function<void()>& handler);

// Shows the dialog modally (window-modal when it has a parent and is set so) and
// returns its result; throws QuitRequested when a quit was asked for meanwhile.
int ShowModal(QDialog& dialog);

// Asks for the end of the run with exit code 0 and throws QuitRequested.
[[noreturn]] void RequestQuit();
bool IsQuitting();

// While the alert of an unhandled error is up, keeps action until the alert has been
// answered, runs it then (unless the run is ending) and returns true; otherwise returns
// false and leaves action to the caller.
bool DeferUntilErrorRead(const std::function<void()>& action);

// Tells the user of an error that no handler of the program caught.
void ReportUnhandled(const QString& text);

// A document of the batch that cannot be read.
struct UnreadableDocument {
  QString Name;         // its file name
  int ErrorNumber = 0;  // the errno of the failed read; 0 when none is known
};

// Tells the user, in one alert, which documents cannot be read and so are not opened,
// each with why; othersInBatch adds that the other documents go on as usual. What waits
// for an error alert (DeferUntilErrorRead) waits for this one too. Throws QuitRequested
// when a quit was asked for while it was up.
void ReportUnreadableDocuments(const QList<UnreadableDocument>& documents, bool othersInBatch);

// Forgets an earlier quit request; for tests that run several quits in one process.
void ResetQuitForTests();

}  // namespace EventLoop
