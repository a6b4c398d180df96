#pragma once
// A copy of the built bundle in a temporary folder: the App runs from it until the copy
// goes, so that tests may change the bundle (the icon import writes into its
// Resources) without touching the build's own.
#include <QTemporaryDir>

#include "platform/folder_item.h"

class ScopedBundleCopy {
 public:
  ScopedBundleCopy();
  ~ScopedBundleCopy();
  FolderItem Bundle() const;
  FolderItem Resources() const { return Bundle().Child("Contents").Child("Resources"); }

 private:
  QTemporaryDir mDir;
};
