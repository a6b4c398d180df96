// The header reading uses fixed patterns: a message box there (a refused or broken
// pattern) is a fault, so the fuzzer stops on it.
#include <cstdio>
#include <cstdlib>

#include "inspection/msg_box.h"

void MsgBox(const QString& text) {
  std::fprintf(stderr, "unexpected message box: %s\n", text.toLocal8Bit().constData());
  std::abort();
}
