#include "tests/support/file_shapes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "app/general.h"

namespace {

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

void Link(const QString& target, const QString& path) { ASSERT_TRUE(QFile::link(target, path)); }

void MakePipe(const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }

// A socket's path must be short: it is bound in a short folder and moved into place.
void MakeSocket(const QString& path) {
  const QTemporaryDir shortFolder(QDir::tempPath() + "/s");
  ASSERT_TRUE(shortFolder.isValid());
  const QByteArray bound = QFile::encodeName(shortFolder.path() + "/s");
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(static_cast<size_t>(bound.size()), sizeof(address.sun_path));
  std::memcpy(address.sun_path, bound.constData(), static_cast<size_t>(bound.size()));
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(socket, 0);
  const int result = ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
  ::close(socket);
  ASSERT_EQ(result, 0);
  ASSERT_EQ(::rename(bound.constData(), QFile::encodeName(path).constData()), 0);
}

}  // namespace

const std::vector<FileShape>& FileShapes() {
  static const std::vector<FileShape> shapes{
      {"RegularFile", [](const QString& path, const QByteArray& bytes) { Write(path, bytes); }, true},
      {"LinkToARegularFile",
       [](const QString& path, const QByteArray& bytes) {
         Write(path + ".target", bytes);
         Link(path + ".target", path);
       },
       true},
      // Nobody writes to it: a blocking open would wait for ever.
      {"NamedPipe", [](const QString& path, const QByteArray&) { MakePipe(path); }, false},
      {"LinkToANamedPipe",
       [](const QString& path, const QByteArray&) {
         MakePipe(path + ".target");
         Link(path + ".target", path);
       },
       false},
      // Endless.
      {"LinkToDevZero", [](const QString& path, const QByteArray&) { Link("/dev/zero", path); }, false},
      {"Socket", [](const QString& path, const QByteArray&) { MakeSocket(path); }, false},
      {"Folder", [](const QString& path, const QByteArray&) { ASSERT_TRUE(QDir().mkpath(path)); }, false},
      {"LinkToAFolder",
       [](const QString& path, const QByteArray&) {
         ASSERT_TRUE(QDir().mkpath(path + ".target"));
         Link(path + ".target", path);
       },
       false},
      {"DanglingLink", [](const QString& path, const QByteArray&) { Link(path + ".gone", path); }, false},
      // One byte past the bound, and next to nothing on the disk.
      {"SparseJustOverTheBound",
       [](const QString& path, const QByteArray& bytes) {
         Write(path, bytes);
         ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), General::kMaxCopiedFileBytes + 1), 0);
       },
       false},
  };
  return shapes;
}

void PrintTo(const FileShape& shape, std::ostream* out) { *out << shape.name; }

PipeRelease::PipeRelease(const QString& path) : mPath(QFile::encodeName(path)), mThread([this] { Watch(); }) {}

PipeRelease::~PipeRelease() {
  {
    std::lock_guard lock(mMutex);
    mStopping = true;
  }
  mStop.notify_all();
  mThread.join();
}

bool PipeRelease::Released() const {
  std::lock_guard lock(mMutex);
  return mReleased;
}

void PipeRelease::Watch() {
  std::unique_lock lock(mMutex);
  if (mStop.wait_for(lock, kWait, [this] { return mStopping; })) return;
  while (!mStop.wait_for(lock, std::chrono::milliseconds(100), [this] { return mStopping; })) {
    struct stat info {};
    if (::stat(mPath.constData(), &info) != 0 || !S_ISFIFO(info.st_mode)) continue;
    const int writer = ::open(mPath.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer < 0) continue;
    ::close(writer);
    mReleased = true;
  }
}
