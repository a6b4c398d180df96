#pragma once
// The one reader for files that other programs or users control: documents' headers,
// the Info.plist files of installed and running bundles, the settings file. The reading
// is BoundedFile's (never blocks, regular files only, never more than allowed), which
// the stand-ins for the macOS commands share; this is its face for the application.
#include <QByteArray>
#include <QString>

#include "platform/plist_core/bounded_file.h"

namespace RawFile {

using Extent = BoundedFile::Extent;

struct Contents {
  using Outcome = BoundedFile::Contents::Outcome;
  using enum BoundedFile::Contents::Outcome;
  Outcome Result = Read;
  // The errno of a failed open or read; EISDIR or EINVAL for what is no regular file,
  // EFBIG for a file beyond the bound.
  int Error = 0;
  QByteArray Bytes;

  bool Ok() const { return Result == Read; }
  // Why there are no bytes, naming path: the text of an I/O error.
  QString Problem(const QString& path) const;
};

Contents ReadFile(const QString& path, qint64 maxBytes, Extent extent);

}  // namespace RawFile
