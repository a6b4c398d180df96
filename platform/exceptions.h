#pragma once
// The error kinds the application raises and catches by kind: a missing object, a
// failed file operation, text that is not JSON. Anything else is a std::exception.
#include <QString>
#include <stdexcept>

struct RuntimeException : std::runtime_error {
  explicit RuntimeException(const QString& message, int errorNumber = 0)
      : std::runtime_error(message.toStdString()), ErrorNumber(errorNumber) {}
  QString Message() const { return QString::fromStdString(what()); }
  int ErrorNumber;
};

// Use of an object that is not there (a nil record, a missing item on a path).
struct NilObjectException : RuntimeException {
  using RuntimeException::RuntimeException;
};

// A file could not be opened, read, written or removed; ErrorNumber is the errno.
struct IOException : RuntimeException {
  using RuntimeException::RuntimeException;
};

// Text that is not JSON, or a JSON value used as something it is not.
struct JSONException : RuntimeException {
  using RuntimeException::RuntimeException;
};

// Asked for by General::AppQuit: unwinds the program's handlers up to the event
// boundary, which swallows it. Never reported to the user.
struct QuitRequested {};
