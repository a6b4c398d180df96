#pragma once
// Property lists for the application: PlistCore's check and parse (shared with the
// stand-ins for the macOS commands) with Qt's byte arrays and texts.
#include <QByteArray>
#include <QString>

#include "platform/plist_core/plist_core.h"

namespace PropertyList {

using Free = PlistCore::Free;
using Ptr = PlistCore::Ptr;

constexpr qint64 kMaxFileSize = PlistCore::kMaxFileSize;
constexpr int kMaxDepth = PlistCore::kMaxDepth;
constexpr qint64 kMaxObjects = PlistCore::kMaxObjects;
constexpr qint64 kMaxExpandedBytes = PlistCore::kMaxExpandedBytes;
using PlistCore::Items;

// See PlistCore::IsWithinBounds.
bool IsWithinBounds(const QByteArray& bytes);

// The root value of the property list in bytes; null when the bytes are no property
// list libplist can read or are not within the bounds.
Ptr Parse(const QByteArray& bytes);

// The text of a string node (empty for any other node). A string may hold NUL bytes in
// a binary property list; its whole length is taken.
QString Text(plist_t node);

// The string stored under key in the dictionary; empty when dict is no dictionary or
// the value is absent or no string.
QString StringValue(plist_t dict, const QString& key);

// The file read through the shared reader and parsed; null when it cannot be read, is no
// regular file, is larger than kMaxFileSize or cannot be parsed.
Ptr ParseFile(const QString& path);

}  // namespace PropertyList
