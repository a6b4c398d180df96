// When the change-log window would take the program down: the web engine's browser
// process exits at once when it starts as root with its sandbox on. The rows set the
// environment for real, as a user starts the program.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/support/scoped_sandbox.h"
#include "ui/change_log_module.h"

namespace {

struct SandboxRow {
  const char* name;
  unsigned effectiveUserId;
  const char* disableSandbox;  // QTWEBENGINE_DISABLE_SANDBOX, null when not set
  const char* chromiumFlags;   // QTWEBENGINE_CHROMIUM_FLAGS, null when not set
  bool refused;
};

const SandboxRow kRows[] = {
    {"RootWithNeither", 0, nullptr, nullptr, true},
    {"RootSandboxDisabled", 0, "1", nullptr, false},
    {"RootSandboxDisabledByAnyText", 0, "0", nullptr, false},
    // Set but empty is set: the web engine turns its sandbox off.
    {"RootSandboxDisabledByEmptyText", 0, "", nullptr, false},
    {"RootSandboxDisabledByEmptyTextWithOtherFlags", 0, "", "--disable-gpu", false},
    {"RootEmptyFlags", 0, nullptr, "", true},
    {"RootNoSandboxFlag", 0, nullptr, "--no-sandbox", false},
    {"RootNoSandboxAmongFlags", 0, nullptr, "  --disable-gpu  --no-sandbox --lang=ja", false},
    // The web engine splits the flags at spaces only and joins what double quotes hold:
    // a tab or a quoted space keeps the flag inside a longer word.
    {"RootNoSandboxAfterATab", 0, nullptr, "--disable-gpu\t--no-sandbox", true},
    {"RootNoSandboxWithinQuotes", 0, nullptr, "\"--lang=ja --no-sandbox\"", true},
    {"RootNoSandboxInQuotesAlone", 0, nullptr, "--disable-gpu \"--no-sandbox\"", false},
    {"RootNoSandboxAfterTheEndOfSwitches", 0, nullptr, "-- --no-sandbox", true},
    {"RootOtherFlagsOnly", 0, nullptr, "--disable-gpu --lang=ja", true},
    {"RootFlagThatOnlyStartsLikeIt", 0, nullptr, "--no-sandbox-for-tests", true},
    {"RootFlagWithinAWord", 0, nullptr, "x--no-sandbox", true},
    // The engine trims white space from each word before it reads it: a word that trims
    // to "--" ends the switches, and the flag with tabs or quoted spaces around it counts.
    {"RootNoSandboxAfterATabAndTheEndOfSwitches", 0, nullptr, "\t-- --no-sandbox", true},
    {"RootNoSandboxAfterAQuotedEndOfSwitches", 0, nullptr, "\"-- \" --no-sandbox", true},
    {"RootNoSandboxBetweenTabs", 0, nullptr, "--disable-gpu \t--no-sandbox\t", false},
    {"RootNoSandboxQuotedWithASpace", 0, nullptr, "\" --no-sandbox \"", false},
    // Only ASCII white space is trimmed: a no-break space keeps the word from being a switch.
    {"RootNoSandboxAfterANoBreakSpace", 0, nullptr, "\u00A0--no-sandbox", true},
    // A switch takes one or two dashes and an optional value.
    {"RootNoSandboxWithOneDash", 0, nullptr, "-no-sandbox", false},
    {"RootNoSandboxWithAValue", 0, nullptr, "--no-sandbox=x", false},
    {"RootNoSandboxWithThreeDashes", 0, nullptr, "---no-sandbox", true},
    {"UserWithNeither", 1000, nullptr, nullptr, false},
    {"NobodyWithNeither", 65534, nullptr, nullptr, false},
};

void PrintTo(const SandboxRow& row, std::ostream* os) { *os << row.name; }

class ChangeLogSandboxTest : public testing::TestWithParam<SandboxRow> {};

TEST_P(ChangeLogSandboxTest, OnlyRootWithTheSandboxOnIsRefused) {
  const SandboxRow& row = GetParam();
  const ScopedSandboxOn sandbox;
  if (row.disableSandbox) qputenv("QTWEBENGINE_DISABLE_SANDBOX", row.disableSandbox);
  if (row.chromiumFlags) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", row.chromiumFlags);
  EXPECT_EQ(ChangeLogModule::RootWithSandbox(row.effectiveUserId), row.refused);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangeLogSandboxTest, testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
