#include "app/prefs_class.h"

#include <unistd.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QRegularExpression>
#include <QSaveFile>
#include <cerrno>

#include "platform/raw_file.h"
#include "platform/special_folders.h"

namespace Preferences {

PreferenceNotFoundException::PreferenceNotFoundException(const QString& key)
    : RuntimeException("Preference value '" + key + "' does not exist.") {}

namespace {

// A save takes milliseconds from its temporary file to the rename.
constexpr int kStaleSaveSeconds = 60;

// The object of the store; JSON that is not an object cannot hold members.
QJsonObject ObjectOf(const QJsonDocument& document) {
  if (!document.isObject()) throw JSONException(QStringLiteral("The preferences are not a JSON object."));
  return document.object();
}

// Removes a file, a link or an empty folder; the errno on failure, else 0.
int RemoveItem(const FolderItem& item, bool asFolder) {
  const QByteArray path = QFile::encodeName(item.NativePath());
  const int result = asFolder ? ::rmdir(path.constData()) : ::unlink(path.constData());
  return result == 0 ? 0 : errno;
}

}  // namespace

PrefsClass::PrefsClass(const QString& appName) : mPrefs(QJsonObject()), mAppName(appName) {}

QVariant PrefsClass::Get(const QString& key) {
  const QJsonObject object = ObjectOf(mPrefs);
  const auto member = object.constFind(key);
  if (member == object.constEnd()) throw PreferenceNotFoundException(key);
  return member->toVariant();
}

bool PrefsClass::Load() {
  Make_mPrefsFile();
  if (mPrefsFile.IsNil() || !mPrefsFile.Exists()) return false;

  // Another program may have put anything here: a pipe, a link to a device, a file of
  // gigabytes. What is no regular file or is larger than settings ever are is unreadable.
  const RawFile::Contents file = RawFile::ReadFile(mPrefsFile.NativePath(), kMaxFileSize, RawFile::Extent::Whole);
  if (!file.Ok()) return false;
  const QByteArray& text = file.Bytes;

  if (text.trimmed().isEmpty()) {
    mPrefs = QJsonDocument(QJsonObject());
    return true;
  }
  QJsonParseError error;
  const QJsonDocument loaded = QJsonDocument::fromJson(text, &error);
  if (error.error != QJsonParseError::NoError) return false;
  mPrefs = loaded;
  return true;
}

bool PrefsClass::Save() {
  Make_mPrefsFile();
  if (mPrefsFile.IsNil()) return false;
  // Members the program does not know are kept; nested deep, their indentation alone
  // can outgrow the bound that the next Load holds the file to.
  QByteArray text = mPrefs.toJson(QJsonDocument::Indented);
  if (text.size() > kMaxFileSize) text = mPrefs.toJson(QJsonDocument::Compact);
  if (text.size() > kMaxFileSize) return false;

  // Written beside the file and renamed over it: the old file stays whole until the
  // new one is complete. A read-only file is refused, not replaced. Unbuffered, so that
  // a short write (disk full, size limit) shows in write's result: a buffered flush
  // lets it pass unnoticed.
  // QSaveFile writes where a link points, in the target's folder: a link to anything
  // but a regular file (a device, a pipe, nothing at all) is replaced, never written
  // through.
  const QFileInfo current(mPrefsFile.NativePath());
  if (current.isSymLink() && !current.isFile() && RemoveItem(mPrefsFile, false) != 0) return false;
  QSaveFile file(mPrefsFile.NativePath());
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  if (file.write(text) != text.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

void PrefsClass::Set(const QString& key, const QVariant& value) {
  QJsonObject object = ObjectOf(mPrefs);
  object.insert(key, QJsonValue::fromVariant(value));
  mPrefs.setObject(object);
}

QVariant PrefsClass::Has(const QString& key) { return ObjectOf(mPrefs).contains(key); }

void PrefsClass::RemoveFolder() {
  const FolderItem folder = SettingsFolder();
  if (folder.Exists()) RemoveEntireFolder(folder, false);
}

void PrefsClass::RemoveStaleSaves() {
  const QDir folder(SettingsFolder().NativePath());
  // QSaveFile's name for the file it renames over the settings when it commits.
  const QRegularExpression temporary(
      QRegularExpression::anchoredPattern(QRegularExpression::escape(mAppName + ".pref.") + "[A-Za-z0-9]{6}"));
  const QDateTime stale = QDateTime::currentDateTime().addSecs(-kStaleSaveSeconds);
  for (const QFileInfo& item : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
    if (temporary.match(item.fileName()).hasMatch() && item.lastModified() < stale)
      QFile::remove(item.absoluteFilePath());
  }
}

int64_t PrefsClass::RemoveEntireFolder(const FolderItem& folder, bool continueIfErrors) {
  if (folder.IsNil() || !folder.Exists()) return 0;
  // A link is removed as the link; what it points to is not ours.
  if (!folder.IsFolder()) return RemoveItem(folder, false);

  QList<FolderItem> folders, files;
  for (const FolderItem& item : folder.Children()) {
    if (!item.Exists()) continue;
    (item.IsFolder() ? folders : files).append(item);
  }

  int64_t firstError = 0;
  for (const FolderItem& file : files) {
    const int error = RemoveItem(file, false);
    if (error == 0) continue;
    if (!continueIfErrors) return error;
    if (firstError == 0) firstError = error;
  }
  for (const FolderItem& subfolder : folders) {
    const int64_t error = RemoveEntireFolder(subfolder, continueIfErrors);
    if (error == 0) continue;
    if (!continueIfErrors) return error;
    if (firstError == 0) firstError = error;
  }
  if (firstError != 0) return firstError;
  return RemoveItem(folder, true);
}

FolderItem PrefsClass::SettingsFolder() const {
  const FolderItem support = SpecialFolder::ApplicationData();
  if (support.IsNil()) throw NilObjectException(QStringLiteral("There is no Application Support folder."));
  return support.Child(mAppName);
}

void PrefsClass::Make_mPrefsFile() {
  const FolderItem folder = SettingsFolder();
  if (!folder.Exists()) {
    errno = 0;
    if (!QDir().mkpath(folder.NativePath()))
      throw IOException("The folder " + folder.NativePath() + " cannot be created.", errno ? errno : EIO);
  }
  mPrefsFile = folder.Child(mAppName + ".pref");
}

}  // namespace Preferences
