#pragma once
// A small key/value store for settings: one JSON object in memory, kept in
// Application Support/<name>/<name>.pref.
#include <QJsonDocument>
#include <QString>
#include <QVariant>
#include <cstdint>

#include "platform/exceptions.h"
#include "platform/folder_item.h"

namespace Preferences {

// Raised by Get for a key the store does not hold.
class PreferenceNotFoundException : public RuntimeException {
 public:
  explicit PreferenceNotFoundException(const QString& key);
};

class PrefsClass {
 public:
  // The largest settings file Load reads and Save writes: the five settings take a few
  // hundred bytes, so what is larger was never written by us or is not settings.
  static constexpr qint64 kMaxFileSize = 1024 * 1024;

  // Reading and assigning by subscript: store(key) and store(key) = value.
  class Lookup {
   public:
    Lookup(PrefsClass& store, QString key) : mStore(store), mKey(std::move(key)) {}
    operator QVariant() const { return mStore.Get(mKey); }
    Lookup& operator=(const QVariant& value) {
      mStore.Set(mKey, value);
      return *this;
    }

   private:
    PrefsClass& mStore;
    QString mKey;
  };

  // Touches no file.
  explicit PrefsClass(const QString& appName);
  virtual ~PrefsClass() = default;

  // The value under key; throws PreferenceNotFoundException when there is none and
  // JSONException when the file held JSON that is not an object.
  virtual QVariant Get(const QString& key);
  // True when the file was read and held JSON (empty text counts as the empty
  // object); false for a missing, unreadable or malformed file, content unchanged.
  virtual bool Load();
  Lookup operator()(const QString& key) { return Lookup(*this, key); }
  // True when the whole text reached the file. The file is replaced atomically, so a
  // failed save leaves the previous file whole. Pretty-printed, or compact when that is
  // larger than kMaxFileSize; false, and the file untouched, when even the compact text
  // is, so that no save writes what Load would refuse.
  virtual bool Save();
  virtual void Set(const QString& key, const QVariant& value);
  // A Boolean: whether the object has a member named key.
  virtual QVariant Has(const QString& key);
  // Deletes the application's folder in Application Support with everything in it.
  virtual void RemoveFolder();
  // Deletes the temporary files that saves left behind when they were killed before
  // their rename: regular files named after the settings file and six random letters,
  // older than a minute (a younger one may be another instance's save under way).
  void RemoveStaleSaves();

  // All pairs of the store; pretty-printed when saved.
  QJsonDocument mPrefs;

 private:
  friend struct PrefsClassTestPeer;
  // 0 when everything was removed or there was nothing to remove, else the errno of
  // the first removal that failed. Links are removed as links, never followed.
  int64_t RemoveEntireFolder(const FolderItem& folder, bool continueIfErrors);
  void Make_mPrefsFile();
  // The settings folder in Application Support; throws when there is none.
  FolderItem SettingsFolder() const;

  FolderItem mPrefsFile;
  QString mAppName;
};

}  // namespace Preferences
