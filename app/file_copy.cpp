#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "app/app.h"
#include "app/general.h"
#include "platform/apple_script.h"
#include "platform/exceptions.h"
#include "platform/raw_file.h"

namespace General {

namespace {

// Copies the bytes of a regular file, or of the one a link leads to, into a new file at
// destination. The source is read without blocking and never past the bound, whatever
// it has become since it was looked at; the copy is made new, so that nothing already at
// destination (a file, a folder, a link) is written through, and a failed copy leaves
// no part of a file behind.
bool CopyOneFile(const FolderItem& source, const FolderItem& destination) {
  const RawFile::Contents contents =
      RawFile::ReadFile(source.NativePath(), kMaxCopiedFileBytes, RawFile::Extent::Whole);
  if (!contents.Ok()) return false;
  QFile copy(destination.NativePath());
  // With the source's permissions, as a copy of the framework's keeps them, and ours to
  // read and replace whatever they are.
  const QFile::Permissions permissions = QFile::permissions(source.NativePath()) | QFile::ReadOwner | QFile::WriteOwner;
  if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly, permissions)) return false;
  const bool written = copy.write(contents.Bytes) == contents.Bytes.size() && copy.flush();
  copy.close();
  if (written && copy.error() == QFileDevice::NoError) return true;
  copy.remove();
  return false;
}

}  // namespace

bool IsCopyableFile(const FolderItem& item) {
  if (item.IsNil()) return false;
  // stat follows a link to what it leads to.
  struct stat info {};
  if (::stat(QFile::encodeName(item.NativePath()).constData(), &info) != 0) return false;
  return S_ISREG(info.st_mode) && info.st_size <= kMaxCopiedFileBytes;
}

bool CopyFileOrFolder(const FolderItem& source, const FolderItem& destination) {
  if (source.IsNil()) throw NilObjectException(QStringLiteral("The item to copy is nil."));
  if (destination.IsNil()) throw NilObjectException(QStringLiteral("The destination is nil."));
  if (!source.IsFolder()) return CopyOneFile(source, destination);

  const FolderItem target = destination.Child(source.Name());
  // An existing folder is used as it is; what the creation gave is seen below.
  if (!target.Exists()) QDir().mkdir(target.NativePath());
  if (!target.IsFolder()) return false;

  // The folder is listed anew before each item, as it may change while we copy.
  for (int index = 0; index < source.Children().size(); ++index) {
    const QList<FolderItem> items = source.Children();
    if (index >= items.size()) return false;
    const FolderItem item = items.at(index);
    // A file goes to its own name inside the target; a folder makes its own child. A
    // link is no folder: it is copied as the file it leads to, and one that leads to a
    // folder fails the copy rather than lead it round in a loop.
    const FolderItem itemDestination = item.IsFolder() ? target : target.Child(item.Name());
    if (!CopyFileOrFolder(item, itemDestination)) return false;
  }
  return true;
}

}  // namespace General

QString copyFile(const QVariantList& parameters) {
  const FolderItem script =
      App::instance()->ExecutableFile().Parent().Parent().Child("Resources").Child("copyFile.scpt");
  QStringList texts;
  for (const QVariant& parameter : parameters) texts.append(parameter.toString());
  return Platform::RunCompiledAppleScript(script, texts);
}
