#include "ui/change_log_module.h"

#include <QPluginLoader>
#include <QStringList>

#include "app/app.h"
#include "app/event_loop.h"
#include "app/localized.h"
#include "build_config.h"
#include "platform/exceptions.h"
#include "ui/change_log_interface.h"
#include "ui/main_menu_bar.h"
#include "ui/window_ex.h"

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace {

class Host final : public ChangeLogHost {
 public:
  QString Title() const override { return LocalizedMenu::Change_Log(); }
  void ApplyDesign(QMainWindow* window, QWidget* content, const WindowDesign::Values& values) const override {
    WindowDesign::Apply(window, content, values);
  }
  void AdjustWindow(QWidget* window) const override { WindowEx::AdjustWindow(window); }
  QAction* MenuItem(const QString& name) const override { return MainMenuBar::Instance()->FindItem(name); }
  void Guard(const std::function<void()>& handler) const override { EventLoop::Guard(handler); }
};

ChangeLogWindows* gModule = nullptr;

ChangeLogWindows* Module() {
  if (gModule) return gModule;
#ifdef Q_OS_LINUX
  // Checked before the web engine is loaded: once it refuses, it takes the program down.
  if (ChangeLogModule::RootWithSandbox(geteuid())) throw RuntimeException(ChangeLogModule::kAlert_RootWithSandbox());
#endif
  QPluginLoader loader(ChangeLogModule::Path());
  // The web engine it brings cannot be unloaded safely.
  loader.setLoadHints(QLibrary::PreventUnloadHint);
  gModule = qobject_cast<ChangeLogWindows*>(loader.instance());
  if (!gModule) {
    const QString reason = loader.isLoaded() ? QStringLiteral("it is not the change-log module") : loader.errorString();
    throw RuntimeException("The change log cannot be shown: " + reason);
  }
  return gModule;
}

}  // namespace

namespace ChangeLogModule {

QMainWindow* ChangeLogWindow() {
  static const Host host;
  return Module()->Instance(host);
}

QMainWindow* Current() { return gModule ? gModule->Current() : nullptr; }

void Release() {
  if (gModule) gModule->Release();
}

QString Path() {
  const FolderItem contents = App::instance()->ExecutableFile().Parent().Parent();
  return contents.Child("PlugIns").Child(QStringLiteral(VORNID_CHANGE_LOG_MODULE)).NativePath();
}

namespace {

// The words of QTWEBENGINE_CHROMIUM_FLAGS as the web engine splits them: at spaces only
// (a tab is part of a word), with double quotes joining what they hold into the word and
// dropped.
QStringList FlagWords(const QString& flags) {
  QStringList words;
  QString word;
  bool inWord = false;
  bool quoted = false;
  for (const QChar c : flags) {
    if (c == QLatin1Char('"')) {
      quoted = !quoted;
      inWord = true;
    } else if (c == QLatin1Char(' ') && !quoted) {
      if (inWord) words.append(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.append(word);
  return words;
}

// A word as the engine's command line reads it: without the ASCII white space at either
// end (tab, line feed, vertical tab, form feed, carriage return, space), as on POSIX.
QStringView Trimmed(QStringView word) {
  const auto space = [](QChar c) {
    return c == QLatin1Char(' ') || (c >= QLatin1Char('\t') && c <= QLatin1Char('\r'));
  };
  while (!word.isEmpty() && space(word.front())) word = word.sliced(1);
  while (!word.isEmpty() && space(word.back())) word.chop(1);
  return word;
}

// The name of the switch a trimmed word makes: what follows "--" or "-", up to any "=".
// Empty when the word is no switch ("x", "-", "--").
QStringView SwitchName(QStringView word) {
  const qsizetype prefix = word.startsWith(u"--") ? 2 : word.startsWith(u'-') ? 1 : 0;
  if (prefix == 0 || prefix == word.size()) return {};
  const QStringView rest = word.sliced(prefix);
  const qsizetype equals = rest.indexOf(u'=');
  return equals < 0 ? rest : rest.first(equals);
}

}  // namespace

bool RootWithSandbox(unsigned effectiveUserId) {
  // The web engine asks whether the variable is set, not what it holds: empty counts.
  if (effectiveUserId != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) return false;
  for (const QString& flag : FlagWords(qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS"))) {
    const QStringView word = Trimmed(flag);
    // After "--" the command line holds no more switches.
    if (word == u"--") break;
    if (SwitchName(word) == u"no-sandbox") return false;
  }
  return true;
}

}  // namespace ChangeLogModule
