#include "Tool/Diagnostics.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string LogPath(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::string("zarn_progfx_") + name)).string();
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

TEST(Diagnostics, LogWithoutOpenLogWritesNothing) {
    EXPECT_EQ(Log("%d apples", 3), 0);
    CloseLog();  // nothing open: nothing happens
    EXPECT_EQ(Log("x"), 0);
}

TEST(Diagnostics, OpenedAndClosedAtOnceHoldsBannerAndEnd) {
    const std::string path = LogPath("empty.log");
    {
        std::ofstream old(path);
        old << "previous content that must go";
    }
    OpenLog(path.c_str());
    CloseLog();
    EXPECT_EQ(ReadFile(path), "TOOL Debug Reporting\nEND");
    CloseLog();  // the second call does nothing
    EXPECT_EQ(ReadFile(path), "TOOL Debug Reporting\nEND");
    std::remove(path.c_str());
}

TEST(Diagnostics, LogFormatsAndCountsWithoutAddingLineBreaks) {
    const std::string path = LogPath("formatted.log");
    OpenLog(path.c_str());
    EXPECT_EQ(Log("tile %d of %s", 7, "grass"), 15);
    EXPECT_EQ(Log("|%5.2f|", 1.5), 7);
    CloseLog();
    EXPECT_EQ(Log("after"), 0);
    EXPECT_EQ(ReadFile(path), "TOOL Debug Reporting\ntile 7 of grass| 1.50|END");
    std::remove(path.c_str());
}

TEST(Diagnostics, OpenLogThatFailsLeavesNoLogOpen) {
    OpenLog("/nonexistent-folder/zarn.log");
    EXPECT_EQ(Log("lost"), 0);
    CloseLog();
}

}  // namespace
