#pragma once
// Copies of the built bundle for tests that run from a bundle of their own, as the icon
// import writes into the bundle's Resources. A copy holds what the build made, never
// what a run of the built application left there (the icons it imported).
#include <QTemporaryDir>

#include "platform/folder_item.h"

namespace BundleCopy {

// Copies the bundle into the folder, without imported icons; the copy, or nil when it
// could not be made.
FolderItem CopyBundle(const FolderItem& bundle, const FolderItem& into);
// The same for the built bundle.
FolderItem CopyBuiltBundle(const FolderItem& into);

}  // namespace BundleCopy

// The App runs from a copy of the built bundle in a temporary folder until the copy
// goes.
class ScopedBundleCopy {
 public:
  ScopedBundleCopy();
  ~ScopedBundleCopy();
  FolderItem Bundle() const { return mBundle; }
  FolderItem Resources() const { return Bundle().Child("Contents").Child("Resources"); }

 private:
  QTemporaryDir mDir;
  FolderItem mBundle;
};
