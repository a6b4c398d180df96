#pragma once
// Reading the saving version out of a document header's bytes.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace InDesign {

// The application reads this many bytes of a document, in one read.
constexpr qint64 kHeaderSize = 48;

// [major, minor] from the first 48 bytes of a document with extension ext; [0, 0] when
// they give no version.
std::vector<int64_t> VerFromHeader(const QByteArray& head, const QString& ext);

}  // namespace InDesign
