#pragma once
// Lets GoogleTest show Qt texts (and lists of them) as text in failure messages.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
