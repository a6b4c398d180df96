// main() of the GoogleTest suites: the real App exists for every test.
#include <gtest/gtest.h>

#include "tests/support/test_app.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  App* app = TestApp::Create(argc, argv);
  const int result = RUN_ALL_TESTS();
  delete app;
  return result;
}
