#pragma once
#include <QString>

// A simple modal message box: the text and an OK button.
void MsgBox(const QString& text);
