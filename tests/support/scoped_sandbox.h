#pragma once
// For one test: the web engine's sandbox as a user has it, with neither of the variables
// that turn it off (the test targets set both). They are put back afterwards.
#include <QByteArray>
#include <QMap>

class ScopedSandboxOn {
 public:
  ScopedSandboxOn() {
    for (const QByteArray name : {"QTWEBENGINE_DISABLE_SANDBOX", "QTWEBENGINE_CHROMIUM_FLAGS"}) {
      if (qEnvironmentVariableIsSet(name)) mSaved[name] = qgetenv(name);
      qunsetenv(name);
    }
  }
  ~ScopedSandboxOn() {
    for (auto it = mSaved.cbegin(); it != mSaved.cend(); ++it) qputenv(it.key(), it.value());
  }
  ScopedSandboxOn(const ScopedSandboxOn&) = delete;
  ScopedSandboxOn& operator=(const ScopedSandboxOn&) = delete;

 private:
  QMap<QByteArray, QByteArray> mSaved;
};
