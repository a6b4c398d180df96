#pragma once
// Parsing property lists (XML or binary) with libplist, the same on every libplist 2
// release.
#include <QByteArray>
#include <QString>
#include <memory>
#include <plist/plist.h>

namespace PropertyList {

struct Free {
  void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using Ptr = std::unique_ptr<void, Free>;

// The root value of the property list in bytes; null when the bytes are no property
// list libplist can read.
Ptr Parse(const QByteArray& bytes);

// The text of a string node (empty for any other node). A string may hold NUL bytes in
// a binary property list; its whole length is taken.
QString Text(plist_t node);

// The string stored under key in the dictionary; empty when dict is no dictionary or
// the value is absent or no string.
QString StringValue(plist_t dict, const QString& key);

// The whole file read and parsed; null when it cannot be read or parsed, or when it is
// larger than any property list of a bundle (16 MiB).
Ptr ParseFile(const QString& path);

constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

}  // namespace PropertyList
