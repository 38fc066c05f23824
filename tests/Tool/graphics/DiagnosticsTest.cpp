/*
 * Checks the debug log by opening it on a temporary file, writing, closing it and reading the text
 * back. `OpenLog` replaces the old content with a banner and `CloseLog` adds the end mark; with no
 * log open, `Log` returns 0 and closing does nothing.
 */
#include "Tool/support/Diagnostics.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

using test_support::ReadText;
using test_support::TempPath;

TEST(Diagnostics, LogWithoutOpenLogWritesNothing) {
    EXPECT_EQ(Log("%d apples", 3), 0);
    CloseLog();  // nothing open: nothing happens
    EXPECT_EQ(Log("x"), 0);
}

TEST(Diagnostics, OpenedAndClosedAtOnceHoldsBannerAndEnd) {
    const std::string path = TempPath("empty.log");
    {
        // The block closes this stream before the log opens the same file.
        std::ofstream old(path);
        old << "previous content that must go";
    }
    OpenLog(path.c_str());
    CloseLog();
    EXPECT_EQ(ReadText(path), "TOOL Debug Reporting\nEND");
    CloseLog();  // the second call does nothing
    EXPECT_EQ(ReadText(path), "TOOL Debug Reporting\nEND");
    std::remove(path.c_str());
}

TEST(Diagnostics, LogFormatsAndCountsWithoutAddingLineBreaks) {
    const std::string path = TempPath("formatted.log");
    OpenLog(path.c_str());
    // The result is the number of characters written: "tile 7 of grass" has 15.
    EXPECT_EQ(Log("tile %d of %s", 7, "grass"), 15);
    EXPECT_EQ(Log("|%5.2f|", 1.5), 7);
    CloseLog();
    EXPECT_EQ(Log("after"), 0);
    EXPECT_EQ(ReadText(path), "TOOL Debug Reporting\ntile 7 of grass| 1.50|END");
    std::remove(path.c_str());
}

TEST(Diagnostics, OpenLogThatFailsLeavesNoLogOpen) {
    // The folder does not exist, so opening fails, and later calls must act as if no log had been
    // opened.
    OpenLog("/nonexistent-folder/zarn.log");
    EXPECT_EQ(Log("lost"), 0);
    CloseLog();
}

}  // namespace
