#pragma once
// The one reader for files that other programs or users control, in standard C++ so that
// the stand-ins for the macOS commands share it with the application. It never blocks (a
// named pipe in place of the file), reads regular files only (links are followed; a
// pipe, a device such as /dev/zero or a folder is no file to read) and never reads more
// than it is allowed to. One open, one fstat and the reads.
#include <cstdint>
#include <string>

namespace BoundedFile {

enum class Extent {
  Head,   // the first maxBytes bytes; a longer file is fine
  Whole,  // the whole file, which must not be longer than maxBytes
};

struct Contents {
  enum Outcome { Read, CannotOpen, NotRegularFile, TooLarge, CannotRead };
  Outcome Result = Read;
  // The errno of a failed open or read; EISDIR or EINVAL for what is no regular file,
  // EFBIG for a file beyond the bound.
  int Error = 0;
  std::string Bytes;

  bool Ok() const { return Result == Read; }
};

Contents ReadFile(const char* path, int64_t maxBytes, Extent extent);

}  // namespace BoundedFile
