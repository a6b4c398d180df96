#include "tests/support/scoped_home.h"

#include <QDir>

ScopedHome::ScopedHome() : mOldHome(qgetenv("HOME")), mOldDataHome(qgetenv("XDG_DATA_HOME")) {
  QDir().mkpath(ApplicationSupport());
  qputenv("HOME", mDir.path().toUtf8());
  qputenv("XDG_DATA_HOME", ApplicationSupport().toUtf8());
}

ScopedHome::~ScopedHome() {
  qputenv("HOME", mOldHome);
  if (mOldDataHome.isEmpty())
    qunsetenv("XDG_DATA_HOME");
  else
    qputenv("XDG_DATA_HOME", mOldDataHome);
}
