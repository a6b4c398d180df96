#include "tests/support/bundle_copy.h"

#include <QFile>
#include <stdexcept>

#include "app/app.h"
#include "app/general.h"
#include "inspection/indesign.h"
#include "tests/support/test_app.h"

namespace BundleCopy {

FolderItem CopyBundle(const FolderItem& bundle, const FolderItem& into) {
  if (!General::CopyFileOrFolder(bundle, into)) return FolderItem();
  const FolderItem copy = into.Child(bundle.Name());
  // The build puts no icon there; one that is there was imported by a run by hand.
  const FolderItem resources = copy.Child("Contents").Child("Resources");
  for (const QString& name : InDesign::IconFileNames()) {
    const QString path = resources.Child(name).NativePath();
    if (QFile::exists(path) && !QFile::remove(path)) return FolderItem();
  }
  return copy;
}

FolderItem CopyBuiltBundle(const FolderItem& into) { return CopyBundle(FolderItem(TestApp::BundleDir()), into); }

}  // namespace BundleCopy

ScopedBundleCopy::ScopedBundleCopy() {
  mBundle = BundleCopy::CopyBuiltBundle(FolderItem(mDir.path()));
  if (mBundle.IsNil()) throw std::runtime_error("cannot copy the built bundle");
  App::instance()->SetExecutableFile(mBundle.Child("Contents").Child("MacOS").Child(VORNID_APP_NAME));
}

ScopedBundleCopy::~ScopedBundleCopy() { App::instance()->SetExecutableFile(FolderItem(TestApp::ExecutablePath())); }
