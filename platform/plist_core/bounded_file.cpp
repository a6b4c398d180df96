#include "platform/plist_core/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace BoundedFile {

namespace {

struct Descriptor {
  explicit Descriptor(int descriptor) : fd(descriptor) {}
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int fd;
};

Contents Failed(Contents::Outcome outcome, int error) {
  Contents contents;
  contents.Result = outcome;
  contents.Error = error;
  return contents;
}

}  // namespace

Contents ReadFile(const char* path, int64_t maxBytes, Extent extent) {
  // Non-blocking, so that opening a named pipe returns at once (reads of regular files
  // are not affected); no controlling terminal from a terminal device.
  const Descriptor file(::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (file.fd < 0) return Failed(Contents::CannotOpen, errno);
  struct stat info {};
  if (::fstat(file.fd, &info) != 0) return Failed(Contents::CannotRead, errno);
  if (!S_ISREG(info.st_mode)) return Failed(Contents::NotRegularFile, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
  if (extent == Extent::Whole && info.st_size > maxBytes) return Failed(Contents::TooLarge, EFBIG);

  // A whole file is read to one byte past the bound, so that a file that grew since the
  // fstat (or one that reports no size, as files of /proc do) still ends in TooLarge.
  const int64_t limit = extent == Extent::Whole ? maxBytes + 1 : maxBytes;
  Contents contents;
  contents.Bytes.resize(static_cast<size_t>(std::min<int64_t>(limit, std::max<int64_t>(info.st_size + 1, 4096))));
  size_t length = 0;
  for (;;) {
    if (length == contents.Bytes.size()) {
      if (static_cast<int64_t>(length) >= limit) break;
      contents.Bytes.resize(static_cast<size_t>(std::min<int64_t>(limit, 2 * static_cast<int64_t>(length))));
    }
    const ssize_t got = ::read(file.fd, contents.Bytes.data() + length, contents.Bytes.size() - length);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return Failed(Contents::CannotRead, errno);
    }
    length += static_cast<size_t>(got);
  }
  if (extent == Extent::Whole && static_cast<int64_t>(length) > maxBytes) return Failed(Contents::TooLarge, EFBIG);
  contents.Bytes.resize(length);
  return contents;
}

}  // namespace BoundedFile
