#include "tests/support/bundle_copy.h"

#include <QFile>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "app/app.h"
#include "inspection/indesign.h"
#include "tests/support/test_app.h"

namespace BundleCopy {

FolderItem CopyBundle(const FolderItem& bundle, const FolderItem& into) {
  const FolderItem copy = into.Child(bundle.Name());
  // Not the icon import's copy, which takes only files of an icon's size and never a link:
  // a bundle has a large executable, and links (into its frameworks, on macOS).
  std::error_code error;
  std::filesystem::copy(QFile::encodeName(bundle.NativePath()).toStdString(),
                        QFile::encodeName(copy.NativePath()).toStdString(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks, error);
  if (error) return FolderItem();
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
