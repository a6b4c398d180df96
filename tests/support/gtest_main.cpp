// main() of the GoogleTest suites: the real App exists for every test, no test runs for
// ever (one that has not ended after kTestLimit is named and the program ends), and a
// run in which no test was selected fails. Help and the list of tests run no tests and
// succeed, as plain GoogleTest does.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "tests/support/test_app.h"

namespace {

constexpr std::chrono::seconds kTestLimit{90};

class Watchdog : public testing::EmptyTestEventListener {
 public:
  Watchdog() : mThread([this] { Watch(); }) {}
  ~Watchdog() override {
    {
      std::lock_guard lock(mMutex);
      mStopping = true;
    }
    mChanged.notify_all();
    mThread.join();
  }

  void OnTestStart(const testing::TestInfo& test) override {
    std::lock_guard lock(mMutex);
    mTest = std::string(test.test_suite_name()) + "." + test.name();
    mDeadline = std::chrono::steady_clock::now() + kTestLimit;
    mChanged.notify_all();
  }
  void OnTestEnd(const testing::TestInfo&) override {
    std::lock_guard lock(mMutex);
    mTest.clear();
    mChanged.notify_all();
  }

 private:
  void Watch() {
    std::unique_lock lock(mMutex);
    while (!mStopping) {
      if (mTest.empty()) {
        mChanged.wait(lock);
        continue;
      }
      const std::string test = mTest;
      if (mChanged.wait_until(lock, mDeadline, [&] { return mStopping || mTest != test; })) continue;
      std::fprintf(stderr, "%s has not ended after %lld s: it hangs; the test program ends here\n", test.c_str(),
                   static_cast<long long>(kTestLimit.count()));
      std::fflush(stderr);
      std::_Exit(1);
    }
  }

  std::mutex mMutex;
  std::condition_variable mChanged;
  std::string mTest;
  std::chrono::steady_clock::time_point mDeadline;
  bool mStopping = false;
  std::thread mThread;
};

// Whether GoogleTest went on to run tests: it returns before, with success, when it
// shows its help (whatever asked for it) or lists the tests.
class RunStarted : public testing::EmptyTestEventListener {
 public:
  explicit RunStarted(bool& started) : mStarted(started) {}
  void OnTestProgramStart(const testing::UnitTest&) override { mStarted = true; }

 private:
  bool& mStarted;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  App* app = TestApp::Create(argc, argv);
  // Owned by GoogleTest's listener list from here on.
  testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
  bool started = false;
  testing::UnitTest::GetInstance()->listeners().Append(new RunStarted(started));
  int result = RUN_ALL_TESTS();
  // A filter that matches nothing would pass, and the tests it was meant to pick would
  // go unrun unnoticed.
  if (started && testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
    std::fprintf(stderr, "No test matches the filter \"%s\": nothing ran\n", GTEST_FLAG_GET(filter).c_str());
    result = 1;
  }
  delete app;
  return result;
}
