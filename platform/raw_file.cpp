#include "platform/raw_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

#include "platform/exceptions.h"

namespace RawFile {

int OpenForReading(const QString& path) {
  // Non-blocking, so that a named pipe in place of a file can never hang the batch;
  // reads of regular files are not affected.
  return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}

QByteArray ReadUpTo(int fd, qint64 maxBytes, const QString& path) {
  QByteArray bytes(static_cast<qsizetype>(maxBytes), Qt::Uninitialized);
  qsizetype length = 0;
  while (length < bytes.size()) {
    const ssize_t got = ::read(fd, bytes.data() + length, static_cast<size_t>(bytes.size() - length));
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      throw IOException("Cannot read " + path + ": " + QString::fromLocal8Bit(std::strerror(error)), error);
    }
    length += got;
  }
  bytes.truncate(length);
  return bytes;
}

Closer::~Closer() {
  if (fd >= 0) ::close(fd);
}

}  // namespace RawFile
