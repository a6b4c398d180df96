#include "platform/property_list.h"

#include <QFile>

namespace PropertyList {

namespace {

std::string_view View(const QByteArray& bytes) { return {bytes.constData(), static_cast<size_t>(bytes.size())}; }

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

bool IsWithinBounds(const QByteArray& bytes) { return PlistCore::IsWithinBounds(View(bytes)); }

Ptr Parse(const QByteArray& bytes) { return PlistCore::Parse(View(bytes)); }

QString Text(plist_t node) { return FromUtf8(PlistCore::Text(node)); }

QString StringValue(plist_t dict, const QString& key) {
  return FromUtf8(PlistCore::StringValue(dict, key.toUtf8().constData()));
}

Ptr ParseFile(const QString& path) { return PlistCore::ParseFile(QFile::encodeName(path).constData()); }

}  // namespace PropertyList
