#pragma once
// A temporary home for one test: Application Support (XDG_DATA_HOME) and HOME point
// into a fresh folder that is removed afterwards.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class ScopedHome {
 public:
  ScopedHome();
  ~ScopedHome();
  QString Path() const { return mDir.path(); }
  // Application Support, where the settings folder lives.
  QString ApplicationSupport() const { return mDir.path() + "/Application Support"; }

 private:
  QTemporaryDir mDir;
  QByteArray mOldHome, mOldDataHome;
};
