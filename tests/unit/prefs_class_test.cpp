/*
 * Exercises PrefsClass, which keeps an application's preferences as one JSON document in a folder
 * and file named after the application, under home.ApplicationSupport(). The tests cover several
 * areas: what Load makes of missing, empty, malformed and unreadable files; how Get, Set, Has and
 * the subscript proxy behave; and how Save writes. For Save they check that it keeps members the
 * program never sets, leaves the previous file whole on any failure, handles links and stays
 * within kMaxFileSize. RemoveEntireFolder is reached through a peer struct so its error codes can
 * be checked with any folder and either error mode.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <csignal>

#include "app/prefs_class.h"
#include "tests/support/scoped_home.h"

namespace Preferences {
// Forwards to the store's RemoveEntireFolder unchanged and returns its int64_t result, so tests
// can pass folders other than the settings folder.
struct PrefsClassTestPeer {
  static int64_t RemoveEntireFolder(PrefsClass& store, const FolderItem& folder, bool continueIfErrors) {
    return store.RemoveEntireFolder(folder, continueIfErrors);
  }
};
}  // namespace Preferences

namespace {

using Preferences::PrefsClass;

// A file that cannot be opened reads as an empty array, the same as an empty file.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Parent folders are made first so tests can write deep paths directly. ASSERT_TRUE here returns
// only from this helper, not from the calling test.
void WriteAll(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
}

class PrefsClassTest : public testing::Test {
 protected:
  // The folder and file a store named "Vorn Id" uses, as the tests below show.
  QString Folder() const { return home.ApplicationSupport() + "/Vorn Id"; }
  QString File() const { return Folder() + "/Vorn Id.pref"; }
  ScopedHome home;
};

// Only Load creates the folder. A missing file makes Load return false and leaves mPrefs an empty
// object rather than a null document.
TEST_F(PrefsClassTest, FirstStartLoadCreatesTheFolderAndFindsNothing) {
  PrefsClass store("Vorn Id");
  EXPECT_FALSE(QFileInfo::exists(Folder()));  // the constructor touches no file
  EXPECT_FALSE(store.Load());
  EXPECT_TRUE(QFileInfo(Folder()).isDir());
  EXPECT_FALSE(QFileInfo::exists(File()));
  EXPECT_FALSE(store.Has("IconVersion").toBool());
  EXPECT_TRUE(store.mPrefs.isObject());
  EXPECT_TRUE(store.mPrefs.object().isEmpty());
}

// One file text, whether Load should report success, and the keys mPrefs should hold afterwards.
struct LoadCase {
  const char* name;
  QByteArray text;
  bool loads;
  QStringList keys;  // the members afterwards
};

class PrefsClassLoadTest : public PrefsClassTest, public testing::WithParamInterface<LoadCase> {};

// Each case shows whether Load replaced the prior member: "Before" survives only when Load fails.
TEST_P(PrefsClassLoadTest, LoadsWhatTheFileHolds) {
  const LoadCase& c = GetParam();
  // A store that already holds a member shows whether a failed load kept it.
  PrefsClass store("Vorn Id");
  store.Set("Before", true);
  WriteAll(File(), c.text);
  EXPECT_EQ(store.Load(), c.loads);
  EXPECT_EQ(store.mPrefs.object().keys(), c.keys);
}

// Empty and whitespace-only files load as an empty object and drop "Before". Plain text, a
// truncated object and a bare number fail and keep it. Expected keys are in QJsonObject's sorted
// order.
INSTANTIATE_TEST_SUITE_P(
    Files, PrefsClassLoadTest,
    testing::Values(LoadCase{"Empty", "", true, {}}, LoadCase{"WhiteSpace", " \n\t \r\n", true, {}},
                    LoadCase{"Object", "{\"IconVersion\": \"19.0\", \"X\": 1}", true, {"IconVersion", "X"}},
                    LoadCase{"NotJson", "AllowOpenHigherVersion=true", false, {"Before"}},
                    LoadCase{"CutShort", "{\"IconVersion\": \"19.0\", \"X\"", false, {"Before"}},
                    LoadCase{"BareNumber", "42", false, {"Before"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A top-level array counts as a successful load. Every member access then throws JSONException
// because the document is no object.
TEST_F(PrefsClassTest, JsonArrayLoadsButAskingForAMemberIsAJsonError) {
  WriteAll(File(), "[1, 2, 3]");
  PrefsClass store("Vorn Id");
  EXPECT_TRUE(store.Load());
  EXPECT_THROW(store.Has("IconVersion"), JSONException);
  EXPECT_THROW(store.Get("IconVersion"), JSONException);
  EXPECT_THROW(store.Set("IconVersion", "1"), JSONException);
}

// The message quotes the missing key; a Get that returned instead of throwing fails the test.
TEST_F(PrefsClassTest, GetOfAMissingKeyRaisesPreferenceNotFound) {
  PrefsClass store("Vorn Id");
  try {
    store.Get("NoSuchKey");
    FAIL() << "no exception";
  } catch (const Preferences::PreferenceNotFoundException& error) {
    EXPECT_EQ(error.Message(), "Preference value 'NoSuchKey' does not exist.");
  }
}

// The subscript yields a proxy: assigning goes through Set, converting to QVariant goes through
// Get. A missing key therefore throws only when read.
TEST_F(PrefsClassTest, SubscriptReadsAndAssignsThroughGetAndSet) {
  PrefsClass store("Vorn Id");
  store("NonReleaseVersion") = QVariant(qlonglong(78));
  store("IconVersion") = QVariant(QString("19.0.1"));
  EXPECT_EQ(QVariant(store("NonReleaseVersion")).toLongLong(), 78);
  EXPECT_EQ(QVariant(store("IconVersion")).toString(), "19.0.1");
  EXPECT_THROW(static_cast<void>(QVariant(store("Missing"))), Preferences::PreferenceNotFoundException);
}

// The file is seeded compact, with a nested member the program never sets. After Save, the text is
// indented by four spaces and "Window" comes back unchanged. A qlonglong is stored as a JSON
// number, and a fresh store reads back an identical document.
TEST_F(PrefsClassTest, SaveIsPrettyPrintedAndKeepsMembersTheProgramDoesNotKnow) {
  const QJsonObject handAdded{{"Window", QJsonObject{{"x", 10}, {"list", QJsonArray{1, "two", false}}}}};
  QJsonObject seeded = handAdded;
  seeded.insert("IconVersion", "18.0");
  WriteAll(File(), QJsonDocument(seeded).toJson(QJsonDocument::Compact));

  PrefsClass store("Vorn Id");
  ASSERT_TRUE(store.Load());
  store.Set("IconVersion", QString("19.0.1"));
  store.Set("NonReleaseVersion", qlonglong(78));
  ASSERT_TRUE(store.Save());

  const QByteArray text = ReadAll(File());
  EXPECT_TRUE(text.contains("\n    \"IconVersion\": \"19.0.1\""));
  const QJsonObject saved = QJsonDocument::fromJson(text).object();
  EXPECT_EQ(saved.value("Window"), handAdded.value("Window"));
  EXPECT_EQ(saved.value("IconVersion").toString(), "19.0.1");
  EXPECT_TRUE(saved.value("NonReleaseVersion").isDouble());
  EXPECT_EQ(saved.value("NonReleaseVersion").toInteger(), 78);

  PrefsClass reread("Vorn Id");
  ASSERT_TRUE(reread.Load());
  EXPECT_EQ(reread.mPrefs, store.mPrefs);
}

// Save recreates a removed folder and writes the members still held in memory.
TEST_F(PrefsClassTest, SaveAfterRemoveFolderCreatesTheFolderAgain) {
  PrefsClass store("Vorn Id");
  store.Set("IconVersion", QString("1"));
  ASSERT_TRUE(store.Save());
  store.RemoveFolder();
  ASSERT_FALSE(QFileInfo::exists(Folder()));
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(QJsonDocument::fromJson(ReadAll(File())).object().value("IconVersion").toString(), "1");
}

// Both folder and file take the store's name, and the folder holds no file but the settings.
TEST_F(PrefsClassTest, FolderAndFileAreNamedAfterTheApplication) {
  PrefsClass store("Other Name");
  ASSERT_TRUE(store.Save());
  EXPECT_TRUE(QFileInfo(home.ApplicationSupport() + "/Other Name/Other Name.pref").isFile());
  EXPECT_EQ(QDir(home.ApplicationSupport() + "/Other Name").entryList(QDir::Files), QStringList{"Other Name.pref"});
}

// A save that fails while writing (here: the file-size limit cuts the write short) leaves
// the previous file whole, where writing in place would leave it cut short.
TEST_F(PrefsClassTest, FailedWriteLeavesThePreviousFileWhole) {
  PrefsClass store("Vorn Id");
  store.Set("IconVersion", QString("18.0"));
  ASSERT_TRUE(store.Save());
  const QByteArray before = ReadAll(File());

  // The padding makes the new text far larger than the 512-byte limit set below, while the first
  // save already fitted.
  store.Set("Padding", QString(4096, 'x'));
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  // With SIGXFSZ ignored, writing past the limit fails with an error instead of ending the test
  // process.
  auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 512;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool saved = store.Save();
  // The limit and handler are restored before any expectation, so later tests run with the normal
  // limit.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(saved);
  EXPECT_EQ(ReadAll(File()), before);
  // Hidden entries are listed too, so a leftover temporary file of any name would show.
  EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"Vorn Id.pref"});
}

// The settings file as a link: QSaveFile would put its file where the link points. A
// link to anything but a regular file is replaced by the settings; a link to a regular
// file is written through.
TEST_F(PrefsClassTest, SaveNeverWritesThroughALinkToAnythingButARegularFile) {
  // Three link targets: a FIFO, a path that does not exist, and a regular file holding "{}".
  QTemporaryDir elsewhere;
  const QString pipe = elsewhere.path() + "/pipe";
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString regular = elsewhere.path() + "/synced.pref";
  WriteAll(regular, "{}");
  for (const QString& target : {pipe, elsewhere.path() + "/missing", regular}) {
    SCOPED_TRACE(target.toStdString());
    // Each round removes the previous round's file or link before making a fresh link.
    QFile::remove(File());
    QDir().mkpath(Folder());
    ASSERT_TRUE(QFile::link(target, File()));
    PrefsClass store("Vorn Id");
    store.Set("IconVersion", QString("19.0"));
    ASSERT_TRUE(store.Save());
    // Only the link to a regular file stays a link. The other two are replaced by a regular file
    // carrying the new member.
    EXPECT_EQ(QFileInfo(File()).isSymLink(), target == regular);
    EXPECT_EQ(QJsonDocument::fromJson(ReadAll(File())).object().value("IconVersion").toString(), "19.0");
  }
  // Afterwards the FIFO is still a FIFO, the missing target was never created, and the other
  // folder holds only its two entries.
  struct stat info {};
  ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  EXPECT_FALSE(QFileInfo::exists(elsewhere.path() + "/missing"));
  EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
            (QStringList{"pipe", "synced.pref"}));
}

// A member the program does not know, as a user may add one: nested 600 deep, its
// indentation alone grows a 1 KB file past the bound that Load holds the file to.
TEST_F(PrefsClassTest, SaveOfADeepMemberStaysWithinWhatLoadReads) {
  // 600 empty arrays nested inside one another under "Extra", about 1.2 KB of brackets before
  // indentation.
  WriteAll(File(), "{\"IconVersion\": \"18.0\", \"Extra\": " + QByteArray(600, '[') + QByteArray(600, ']') + "}");
  PrefsClass store("Vorn Id");
  ASSERT_TRUE(store.Load());
  store.Set("IconVersion", QString("19.0.1"));
  // Indented output is past the bound, so Save has to write this document in a shorter form to
  // succeed.
  ASSERT_GT(store.mPrefs.toJson(QJsonDocument::Indented).size(), PrefsClass::kMaxFileSize);

  ASSERT_TRUE(store.Save());
  // What was written fits the bound and reads back to the same document.
  EXPECT_LE(ReadAll(File()).size(), PrefsClass::kMaxFileSize);
  PrefsClass reread("Vorn Id");
  ASSERT_TRUE(reread.Load());
  EXPECT_EQ(reread.mPrefs, store.mPrefs);
  EXPECT_EQ(reread.Get("IconVersion").toString(), "19.0.1");
}

// What is past the bound even without indentation is not saved: the file keeps what
// the next start can read.
TEST_F(PrefsClassTest, SaveBeyondTheBoundFailsAndLeavesTheFile) {
  PrefsClass store("Vorn Id");
  store.Set("IconVersion", QString("18.0"));
  ASSERT_TRUE(store.Save());
  const QByteArray before = ReadAll(File());

  // A string of kMaxFileSize characters, plus quotes and keys, is past the bound in any layout, so
  // Save refuses it. The old file stays and no other file is left behind.
  store.Set("Extra", QString(PrefsClass::kMaxFileSize, 'x'));
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(ReadAll(File()), before);
  EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"Vorn Id.pref"});
}

// Root ignores permission bits: these run as an unprivileged user.
TEST_F(PrefsClassTest, UnprivilegedSaveOnReadOnlyFileOrFolderFailsAndChangesNothing) {
  // First a read-only file (0444), then a read-only folder (0555), each with a fresh store and a
  // first save that succeeds.
  for (const bool lockFolder : {false, true}) {
    SCOPED_TRACE(lockFolder ? "read-only folder" : "read-only file");
    PrefsClass store("Vorn Id");
    store.Set("IconVersion", QString("18.0"));
    ASSERT_TRUE(store.Save());
    const QByteArray before = ReadAll(File());
    const QString locked = lockFolder ? Folder() : File();
    ASSERT_EQ(chmod(QFile::encodeName(locked).constData(), lockFolder ? 0555 : 0444), 0);

    store.Set("IconVersion", QString("19.0"));
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(ReadAll(File()), before);
    // Any leftover entry, hidden or not, would make this list longer than the settings file.
    EXPECT_EQ(QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Vorn Id.pref"});
    // Permissions are restored so the next round and later removals can write again.
    chmod(QFile::encodeName(locked).constData(), lockFolder ? 0755 : 0644);
  }
}

// Mode 0 makes the file unreadable to an unprivileged user: Load fails and the store stays empty.
TEST_F(PrefsClassTest, UnprivilegedUnreadableFileDoesNotLoad) {
  WriteAll(File(), "{\"IconVersion\": \"19.0\"}");
  ASSERT_EQ(chmod(QFile::encodeName(File()).constData(), 0), 0);
  PrefsClass store("Vorn Id");
  EXPECT_FALSE(store.Load());
  EXPECT_TRUE(store.mPrefs.object().isEmpty());
}

// ---- removing the settings folder ----

class RemoveFolderTest : public PrefsClassTest {
 protected:
  // An empty path stands for a default-constructed FolderItem, the nil case.
  int64_t Remove(const QString& path, bool continueIfErrors) {
    return Preferences::PrefsClassTestPeer::RemoveEntireFolder(store, path.isEmpty() ? FolderItem() : FolderItem(path),
                                                               continueIfErrors);
  }
  // Each test gets its own store named "Vorn Id", so RemoveFolder targets Folder().
  PrefsClass store{"Vorn Id"};
};

// Neither the nil folder nor a missing one counts as an error, and files elsewhere in home stay.
TEST_F(RemoveFolderTest, NilOrMissingFolderGivesZeroAndRemovesNothing) {
  WriteAll(home.Path() + "/keep.txt", "x");
  EXPECT_EQ(Remove(QString(), false), 0);
  EXPECT_EQ(Remove(home.Path() + "/missing", true), 0);
  EXPECT_TRUE(QFileInfo::exists(home.Path() + "/keep.txt"));
}

// Hidden files, nested folders and an empty folder all go, with result 0; the parent folder stays.
TEST_F(RemoveFolderTest, NestedTreeIsRemovedWhole) {
  for (const char* file : {"a.txt", ".hidden", "sub/b.txt", "sub/deeper/c.txt", "sub/deeper/d"})
    WriteAll(Folder() + "/" + file, "x");
  QDir().mkpath(Folder() + "/empty");
  EXPECT_EQ(Remove(Folder(), false), 0);
  EXPECT_FALSE(QFileInfo::exists(Folder()));
  EXPECT_TRUE(QFileInfo(home.ApplicationSupport()).isDir());
}

// Three links inside the folder: to a folder outside, to a file outside, and to nothing. Each is
// removed as a link, and its target keeps its content.
TEST_F(RemoveFolderTest, LinksAreRemovedAsLinksAndNeverFollowedOutOfTheFolder) {
  const QString outside = home.Path() + "/outside";
  WriteAll(outside + "/precious.txt", "keep me");
  WriteAll(home.Path() + "/precious-file.txt", "keep me too");
  WriteAll(File(), "{}");
  ASSERT_TRUE(QFile::link(outside, Folder() + "/link-to-folder"));
  ASSERT_TRUE(QFile::link(home.Path() + "/precious-file.txt", Folder() + "/link-to-file"));
  ASSERT_TRUE(QFile::link(home.Path() + "/nowhere", Folder() + "/dangling"));

  store.RemoveFolder();

  EXPECT_FALSE(QFileInfo::exists(Folder()));
  EXPECT_EQ(ReadAll(outside + "/precious.txt"), "keep me");
  EXPECT_EQ(ReadAll(home.Path() + "/precious-file.txt"), "keep me too");
}

// When the settings folder is itself a link, only the link goes and the folder it points to keeps
// its file.
TEST_F(RemoveFolderTest, SettingsFolderThatIsALinkLosesOnlyTheLink) {
  const QString outside = home.Path() + "/outside";
  WriteAll(outside + "/precious.txt", "keep me");
  ASSERT_TRUE(QFile::link(outside, Folder()));
  store.RemoveFolder();
  EXPECT_FALSE(QFileInfo(Folder()).isSymLink());
  EXPECT_EQ(ReadAll(outside + "/precious.txt"), "keep me");
}

// A folder whose files cannot be removed: "locked" is read-only, so its entries stay.
class UnprivilegedRemoveTest : public RemoveFolderTest {
 protected:
  // "locked" is 0555, so entries directly in it cannot be unlinked. Its "sub" folder keeps the
  // mode mkpath gave it, so sub/c.txt can be.
  void SetUp() override {
    for (const char* file : {"a.txt", "b.txt", "sub/c.txt"}) WriteAll(Folder() + "/locked/" + file, "x");
    ASSERT_EQ(chmod(QFile::encodeName(Folder() + "/locked").constData(), 0555), 0);
  }
  // Write permission is restored so the tree can be removed after the test.
  void TearDown() override { chmod(QFile::encodeName(Folder() + "/locked").constData(), 0755); }
  bool Has(const QString& relative) const { return QFileInfo::exists(Folder() + "/locked/" + relative); }
};

// Without continuing, the walk returns EACCES from the first failed removal; even the removable
// sub/c.txt must remain.
TEST_F(UnprivilegedRemoveTest, UnprivilegedStopsAtTheFirstFailedRemoval) {
  EXPECT_EQ(Remove(Folder() + "/locked", false), EACCES);
  EXPECT_TRUE(Has("a.txt"));
  EXPECT_TRUE(Has("b.txt"));
  EXPECT_TRUE(Has("sub/c.txt"));
}

// When continuing, every removable entry goes, yet the result is still the first error. The empty
// "sub" stays because removing it needs write access to "locked".
TEST_F(UnprivilegedRemoveTest, UnprivilegedGoesOnWhenToldAndGivesTheFirstError) {
  EXPECT_EQ(Remove(Folder() + "/locked", true), EACCES);
  EXPECT_TRUE(Has("a.txt"));
  EXPECT_TRUE(Has("b.txt"));
  EXPECT_FALSE(Has("sub/c.txt"));  // the subfolder was emptied
  EXPECT_TRUE(Has("sub"));         // but cannot leave the locked folder
}

}  // namespace
