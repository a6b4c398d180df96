#pragma once
// Reading small files with as few system calls as possible: the files of the batch path
// (document headers, bundle property lists) are read once per document.
#include <QByteArray>
#include <QString>

namespace RawFile {

// Opens path for reading; returns the descriptor, or -1 with errno set.
int OpenForReading(const QString& path);

// Reads until maxBytes or the end of the file; throws IOException naming path on a
// read error.
QByteArray ReadUpTo(int fd, qint64 maxBytes, const QString& path);

// Closes the descriptor when it goes out of scope.
struct Closer {
  explicit Closer(int descriptor) : fd(descriptor) {}
  ~Closer();
  Closer(const Closer&) = delete;
  Closer& operator=(const Closer&) = delete;
  int fd;
};

}  // namespace RawFile
