#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/general.h"
#include "platform/exceptions.h"
#include "tests/support/file_shapes.h"

namespace {

class FileCopyTest : public testing::Test {
 protected:
  QString Path(const QString& relative) const { return dir.path() + "/" + relative; }
  FolderItem Item(const QString& relative) const { return FolderItem(Path(relative)); }
  void Write(const QString& relative, const QByteArray& text = "data") const {
    QDir().mkpath(QFileInfo(Path(relative)).path());
    QFile file(Path(relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  QByteArray Read(const QString& relative) const {
    QFile file(Path(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
  QTemporaryDir dir;
};

TEST_F(FileCopyTest, FileBecomesTheDestinationItem) {
  Write("src/ID_Book_Icon.icns", "icon bytes");
  QDir().mkpath(Path("dst"));
  EXPECT_TRUE(General::CopyFileOrFolder(Item("src/ID_Book_Icon.icns"), Item("dst/ID_Book_Icon.icns")));
  EXPECT_EQ(Read("dst/ID_Book_Icon.icns"), "icon bytes");
}

struct FailingFileCase {
  const char* name;
  const char* setUp;  // what stands at the destination, or "missing-source"
};

class FileCopyFailureTest : public FileCopyTest, public testing::WithParamInterface<FailingFileCase> {};

TEST_P(FileCopyFailureTest, FileCopyFailsAndLeavesWhatIsThere) {
  const std::string setUp = GetParam().setUp;
  if (setUp != "missing-source") Write("a.icns", "new");
  if (setUp == "file") Write("b.icns", "old");
  if (setUp == "folder") Write("b.icns/inside", "old");
  if (setUp == "no-parent") {
    ASSERT_FALSE(QFileInfo::exists(Path("nowhere")));
  }
  const FolderItem destination = Item(setUp == "no-parent" ? "nowhere/b.icns" : "b.icns");

  EXPECT_FALSE(General::CopyFileOrFolder(Item("a.icns"), destination));
  if (setUp == "file") {
    EXPECT_EQ(Read("b.icns"), "old");
  }
  // A folder where the file must go is no place for the copy, not even inside it.
  if (setUp == "folder") {
    EXPECT_EQ(QDir(Path("b.icns")).entryList(QDir::Files), QStringList{"inside"});
  }
}

INSTANTIATE_TEST_SUITE_P(Destinations, FileCopyFailureTest,
                         testing::Values(FailingFileCase{"ExistingFile", "file"},
                                         FailingFileCase{"FolderInTheWay", "folder"},
                                         FailingFileCase{"MissingParent", "no-parent"},
                                         FailingFileCase{"MissingSource", "missing-source"}),
                         [](const auto& info) { return std::string(info.param.name); });

class FileCopyShapeTest : public FileCopyTest, public testing::WithParamInterface<FileShape> {};

// The copy itself holds to what the icon import checks first, should the source have
// changed in between: the bytes of a regular file within the bound, or of the one a link
// leads to, and never a link; anything else fails at once and leaves no destination.
TEST_P(FileCopyShapeTest, OnlyARegularFileWithinTheBoundIsCopied) {
  ASSERT_TRUE(QDir().mkpath(Path("src")));
  ASSERT_TRUE(QDir().mkpath(Path("dst")));
  GetParam().make(Path("src/ID_Document_Icon.icns"), "icon bytes");
  const PipeRelease pipe(Path("src/ID_Document_Icon.icns"));
  const FolderItem copy = Item("dst/ID_Document_Icon.icns");

  EXPECT_EQ(General::IsCopyableFile(Item("src/ID_Document_Icon.icns")), GetParam().copied);
  EXPECT_EQ(General::CopyFileOrFolder(Item("src/ID_Document_Icon.icns"), copy), GetParam().copied);

  EXPECT_FALSE(pipe.Released()) << "the copy waited " << PipeRelease::kWait.count() << " s for a writer to the pipe";
  EXPECT_FALSE(copy.IsSymLink());
  if (GetParam().copied)
    EXPECT_EQ(Read("dst/ID_Document_Icon.icns"), "icon bytes");
  else
    EXPECT_FALSE(copy.Exists());
}

INSTANTIATE_TEST_SUITE_P(Sources, FileCopyShapeTest, testing::ValuesIn(FileShapes()),
                         [](const auto& info) { return std::string(info.param.name); });

// One byte less than the shape just over the bound: 32 MiB are written.
TEST_F(FileCopyTest, FileOfExactlyTheBoundIsCopied) {
  Write("big.icns", "icns");
  ASSERT_EQ(::truncate(QFile::encodeName(Path("big.icns")).constData(), General::kMaxCopiedFileBytes), 0);
  EXPECT_TRUE(General::IsCopyableFile(Item("big.icns")));
  EXPECT_TRUE(General::CopyFileOrFolder(Item("big.icns"), Item("copy.icns")));
  EXPECT_EQ(QFileInfo(Path("copy.icns")).size(), General::kMaxCopiedFileBytes);
}

TEST_F(FileCopyTest, NilItemsRaiseNilObject) {
  Write("a");
  EXPECT_THROW(General::CopyFileOrFolder(FolderItem(), Item("b")), NilObjectException);
  EXPECT_THROW(General::CopyFileOrFolder(Item("src"), FolderItem()), NilObjectException);
  QDir().mkpath(Path("src"));
  EXPECT_THROW(General::CopyFileOrFolder(Item("src"), FolderItem()), NilObjectException);
}

TEST_F(FileCopyTest, FolderIsCopiedWholeIntoTheDestination) {
  for (const char* file : {"src/a.txt", "src/.hidden", "src/sub/b.txt", "src/sub/deeper/c.txt"}) Write(file, file);
  QDir().mkpath(Path("src/empty"));
  ASSERT_TRUE(QFile::link("a.txt", Path("src/link")));
  QDir().mkpath(Path("dst"));

  EXPECT_TRUE(General::CopyFileOrFolder(Item("src"), Item("dst")));
  for (const char* file : {"src/a.txt", "src/.hidden", "src/sub/b.txt", "src/sub/deeper/c.txt"})
    EXPECT_EQ(Read(QString("dst/") + file), file);
  EXPECT_TRUE(QFileInfo(Path("dst/src/empty")).isDir());
  // A link is copied as the file it leads to.
  EXPECT_FALSE(QFileInfo(Path("dst/src/link")).isSymLink());
  EXPECT_EQ(Read("dst/src/link"), "src/a.txt");
}

TEST_F(FileCopyTest, LinkToAFolderInsideIsNotFollowed) {
  Write("src/a.txt", "a");
  // Followed, it would lead the copy round and round.
  ASSERT_TRUE(QFile::link(Path("src"), Path("src/loop")));
  QDir().mkpath(Path("dst"));
  EXPECT_FALSE(General::CopyFileOrFolder(Item("src"), Item("dst")));
  EXPECT_EQ(Read("dst/src/a.txt"), "a");
  EXPECT_FALSE(Item("dst/src/loop").Exists());
}

TEST_F(FileCopyTest, EmptyFolderGivesAnEmptyFolderOfTheSameName) {
  QDir().mkpath(Path("src"));
  QDir().mkpath(Path("dst"));
  EXPECT_TRUE(General::CopyFileOrFolder(Item("src"), Item("dst")));
  EXPECT_TRUE(QDir(Path("dst/src")).isEmpty());
}

TEST_F(FileCopyTest, ExistingTargetFolderIsUsedAsItIs) {
  Write("src/a.txt", "a");
  Write("dst/src/already.txt", "kept");
  EXPECT_TRUE(General::CopyFileOrFolder(Item("src"), Item("dst")));
  EXPECT_EQ(Read("dst/src/a.txt"), "a");
  EXPECT_EQ(Read("dst/src/already.txt"), "kept");
}

TEST_F(FileCopyTest, FileWithTheFolderNameInTheDestinationFailsAndCopiesNothing) {
  Write("src/a.txt");
  Write("dst/src", "a file");
  EXPECT_FALSE(General::CopyFileOrFolder(Item("src"), Item("dst")));
  EXPECT_EQ(Read("dst/src"), "a file");
}

TEST_F(FileCopyTest, FailedSubfolderStopsTheCopy) {
  // "b" fails: its file already stands in the target; "c.txt" after it is not copied.
  Write("src/a.txt", "a");
  Write("src/b/x.txt", "new");
  Write("src/c.txt", "c");
  Write("dst/src/b/x.txt", "old");
  EXPECT_FALSE(General::CopyFileOrFolder(Item("src"), Item("dst")));
  EXPECT_EQ(Read("dst/src/a.txt"), "a");  // nothing is rolled back
  EXPECT_EQ(Read("dst/src/b/x.txt"), "old");
  EXPECT_FALSE(QFileInfo::exists(Path("dst/src/c.txt")));
}

TEST_F(FileCopyTest, ScriptThatCannotRunGivesANonEmptyResult) {
  // No system here runs AppleScript, and a built bundle without osacompile has no
  // script: either way the caller must not take it for success.
  EXPECT_FALSE(copyFile({"'/a'", "'/b'"}).isEmpty());
}

}  // namespace
