// The editor's own options and its start without a display: --help and --version answer at
// once and need no display; any other start without a display ends with one line and status 1.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ZarnVersion.h"
#include "ZarnmapRun.h"

namespace {

// The environment of a shell with no display at all, for one test.
class NoDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) unsetenv(name);
    }
};

ZarnmapResult RunEditor(const std::vector<std::string>& arguments) {
    return RunProgramIn(EDITOR_PROGRAM, "/", arguments);
}

TEST_F(NoDisplay, HelpAndVersionAnswerWithoutStartingAnything) {
    const std::string version = std::string("zarn-map-editor ") + kZarnVersion + "\n";
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--help"}, "usage: zarn-map-editor [TILES.td] [MAP.map]\n"},
        {{"a.td", "--help", "b.map"}, "usage: zarn-map-editor [TILES.td] [MAP.map]\n"},
        {{"--version", "--help"}, "usage: zarn-map-editor [TILES.td] [MAP.map]\n"},
        {{"--version"}, version},
        {{"map.map", "--version"}, version},
    };
    for (const auto& [arguments, start] : cases) {
        SCOPED_TRACE(arguments.front());
        const ZarnmapResult result = RunEditor(arguments);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out.substr(0, start.size()), start);
        EXPECT_EQ(result.err, "");
    }
}

// An unknown option is no file name: one line names it, the usage follows, and nothing starts.
TEST_F(NoDisplay, UnknownOptionIsAUsageError) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"-v"}, "-v"},
        {{"--bogus"}, "--bogus"},
        {{"sample.td", "-x", "--y"}, "-x"},
    };
    for (const auto& [arguments, option] : cases) {
        SCOPED_TRACE(option);
        const ZarnmapResult result = RunEditor(arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "zarn-map-editor: unknown option " + option +
                                  "\nusage: zarn-map-editor [TILES.td] [MAP.map]\n");
    }
}

TEST_F(NoDisplay, HelpNamesBothOptions) {
    const std::string help = RunEditor({"--help"}).out;
    EXPECT_NE(help.find("\n  --help "), std::string::npos) << help;
    EXPECT_NE(help.find("\n  --version "), std::string::npos) << help;
}

// Qt would print several lines and abort; the editor says why in one line. After "--" the
// options are file names, so the start goes on to the display.
TEST_F(NoDisplay, AStartWithoutADisplaySaysSoInOneLineAndFails) {
    struct Case {
        const char* display;  // DISPLAY, or null for none
        std::vector<std::string> arguments;
        std::string reason;
    };
    const Case cases[] = {
        {nullptr, {}, "no display (DISPLAY is not set)"},
        {nullptr, {"--", "--help"}, "no display (DISPLAY is not set)"},
        {nullptr, {"--", "-v"}, "no display (DISPLAY is not set)"},
        {"", {"sample.td"}, "no display (DISPLAY is not set)"},
        {":4093", {"sample.map"}, "cannot connect to the display (DISPLAY=:4093)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        if (c.display) setenv("DISPLAY", c.display, 1);
        const ZarnmapResult result = RunEditor(c.arguments);
        unsetenv("DISPLAY");
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "zarn-map-editor: " + c.reason +
                                  "; run it in a desktop session or under a virtual display (xvfb-run)\n");
    }
}

}  // namespace
