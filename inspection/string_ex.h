#pragma once
// Text helpers with the one letter-case rule of the whole application: names,
// extensions, versions and identifiers compare without regard to letter case, as the
// macOS file system and the Finder compare names.
#include <QString>
#include <QStringList>

namespace StringEx {

constexpr Qt::CaseSensitivity kCase = Qt::CaseInsensitive;

// Whether text contains find at least once (false for an empty text).
bool IsInStr(const QString& text, const QString& find);

bool Equals(const QString& a, const QString& b);
bool BeginsWith(const QString& text, const QString& prefix);
bool EndsWith(const QString& text, const QString& suffix);
// The index of the first element of list equal to text, -1 when there is none.
int IndexOf(const QStringList& list, const QString& text);
// text with its first occurrence of find replaced.
QString ReplaceFirst(const QString& text, const QString& find, const QString& replacement);
// The pieces of text between the occurrences of separator (empty pieces kept).
QStringList Split(const QString& text, const QString& separator);

// The number a text begins with (leading blanks skipped, an optional sign, digits and
// one decimal fraction), 0 when it does not begin with one.
double Val(const QString& text);

}  // namespace StringEx
