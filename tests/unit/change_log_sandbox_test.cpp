// When the change-log window would take the program down: the web engine's browser
// process exits at once when it starts as root with its sandbox on.
#include <gtest/gtest.h>

#include <ostream>

#include "ui/change_log_module.h"

namespace {

struct SandboxRow {
  const char* name;
  unsigned effectiveUserId;
  const char* disableSandbox;  // QTWEBENGINE_DISABLE_SANDBOX, empty when not set
  const char* chromiumFlags;   // QTWEBENGINE_CHROMIUM_FLAGS
  bool refused;
};

const SandboxRow kRows[] = {
    {"RootWithNeither", 0, "", "", true},
    {"RootSandboxDisabled", 0, "1", "", false},
    {"RootSandboxDisabledByAnyText", 0, "0", "", false},
    {"RootNoSandboxFlag", 0, "", "--no-sandbox", false},
    {"RootNoSandboxAmongFlags", 0, "", "  --disable-gpu\t--no-sandbox --lang=ja", false},
    {"RootOtherFlagsOnly", 0, "", "--disable-gpu --lang=ja", true},
    {"RootFlagThatOnlyStartsLikeIt", 0, "", "--no-sandbox-for-tests", true},
    {"RootFlagWithinAWord", 0, "", "x--no-sandbox", true},
    {"UserWithNeither", 1000, "", "", false},
    {"NobodyWithNeither", 65534, "", "", false},
};

void PrintTo(const SandboxRow& row, std::ostream* os) { *os << row.name; }

class ChangeLogSandboxTest : public testing::TestWithParam<SandboxRow> {};

TEST_P(ChangeLogSandboxTest, OnlyRootWithTheSandboxOnIsRefused) {
  const SandboxRow& row = GetParam();
  EXPECT_EQ(ChangeLogModule::RootWithSandbox(row.effectiveUserId, row.disableSandbox, row.chromiumFlags), row.refused);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangeLogSandboxTest, testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
