#include "platform/raw_file.h"

#include <QFile>
#include <cstring>

namespace RawFile {

namespace {

QString SystemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

}  // namespace

QString Contents::Problem(const QString& path) const {
  switch (Result) {
    case Read:
      return {};
    case CannotOpen:
      return "Cannot open " + path + ": " + SystemText(Error);
    case NotRegularFile:
      return path + " is not a regular file.";
    case TooLarge:
      return path + " is too large to be read.";
    case CannotRead:
      break;
  }
  return "Cannot read " + path + ": " + SystemText(Error);
}

Contents ReadFile(const QString& path, qint64 maxBytes, Extent extent) {
  const BoundedFile::Contents file = BoundedFile::ReadFile(QFile::encodeName(path).constData(), maxBytes, extent);
  Contents contents;
  contents.Result = file.Result;
  contents.Error = file.Error;
  contents.Bytes = QByteArray(file.Bytes.data(), static_cast<qsizetype>(file.Bytes.size()));
  return contents;
}

}  // namespace RawFile
