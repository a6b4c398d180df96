#pragma once
// What may stand where a file is to be copied from: the shapes tests make at a path, and
// a watch that lets a reader stuck on a named pipe go on, so that code that waits for a
// writer fails its test instead of hanging the test program.
#include <QByteArray>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <ostream>
#include <thread>
#include <vector>

struct FileShape {
  const char* name;
  // Puts the shape at path; bytes are what a regular file there would hold.
  std::function<void(const QString& path, const QByteArray& bytes)> make;
  // A regular file within the copy's bound, or a link to one: its bytes are copied.
  bool copied;
};

const std::vector<FileShape>& FileShapes();
// GoogleTest names a row of the table by its shape.
void PrintTo(const FileShape& shape, std::ostream* out);

// From construction on, watches path on a thread of its own: once kWait has passed, opens
// it for writing without blocking whenever it is a named pipe, which succeeds only when
// a reader has it open (or waits in its open) and lets that reader go on to an empty pipe.
class PipeRelease {
 public:
  static constexpr std::chrono::seconds kWait{5};
  explicit PipeRelease(const QString& path);
  ~PipeRelease();
  PipeRelease(const PipeRelease&) = delete;
  PipeRelease& operator=(const PipeRelease&) = delete;
  // Whether a reader had to be let go.
  bool Released() const;

 private:
  void Watch();
  const QByteArray mPath;
  mutable std::mutex mMutex;
  std::condition_variable mStop;
  bool mStopping = false;
  bool mReleased = false;
  std::thread mThread;
};
