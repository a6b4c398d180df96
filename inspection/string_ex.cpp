#include "inspection/string_ex.h"

namespace StringEx {

bool IsInStr(const QString& text, const QString& find) {
  if (text.isEmpty() || find.isEmpty()) return false;
  return text.contains(find, kCase);
}

bool Equals(const QString& a, const QString& b) { return a.compare(b, kCase) == 0; }

bool BeginsWith(const QString& text, const QString& prefix) { return text.startsWith(prefix, kCase); }

bool EndsWith(const QString& text, const QString& suffix) { return text.endsWith(suffix, kCase); }

int IndexOf(const QStringList& list, const QString& text) {
  for (int i = 0; i < list.size(); ++i)
    if (Equals(list.at(i), text)) return i;
  return -1;
}

QString ReplaceFirst(const QString& text, const QString& find, const QString& replacement) {
  if (find.isEmpty()) return text;
  const int at = text.indexOf(find, 0, kCase);
  if (at < 0) return text;
  QString result = text;
  result.replace(at, find.size(), replacement);
  return result;
}

QStringList Split(const QString& text, const QString& separator) {
  return text.split(separator, Qt::KeepEmptyParts, kCase);
}

double Val(const QString& text) {
  int i = 0;
  const int n = text.size();
  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  const int start = i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  const int digitsStart = i;
  while (i < n && text[i].isDigit() && text[i].unicode() < 128) ++i;
  bool hasDigits = i > digitsStart;
  if (i < n && text[i] == '.') {
    int j = i + 1;
    while (j < n && text[j].isDigit() && text[j].unicode() < 128) ++j;
    if (j > i + 1) hasDigits = true;
    if (hasDigits) i = j;
  }
  if (!hasDigits) return 0.0;
  bool ok = false;
  const double value = text.mid(start, i - start).toDouble(&ok);
  return ok ? value : 0.0;
}

}  // namespace StringEx
