// The command line: help for the program and each command, and usage errors with status 2.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ZarnmapFixtures.h"
#include "ZarnmapRun.h"

namespace {

TEST(ZarnmapUsage, HelpGoesToStandardOutputWithStatusZero) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--help"}, "usage: zarnmap COMMAND"},
        {{"info", "--help"}, "usage: zarnmap info MAP.map\n"},
        {{"render", "-h"}, "usage: zarnmap render [--max-pixels N] TILES.td MAP.map OUT.bmp\n"},
        {{"tmx", "a.td", "--help"}, "usage: zarnmap tmx TILES.td MAP.map OUT.tmx\n"},
        {{"import", "--help"}, "usage: zarnmap import TILES.td IN.tmx OUT.map\n"},
    };
    TempFolder folder;
    for (const auto& [arguments, start] : cases) {
        SCOPED_TRACE(arguments.front());
        const ZarnmapResult result = RunZarnmapIn(folder.Path(), arguments);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out.substr(0, start.size()), start);
        EXPECT_EQ(result.err, "");
    }
}

TEST(ZarnmapUsage, UsageErrorsExitWithTwoAndSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> arguments;
        const char* firstLine;
    };
    const Case cases[] = {
        {{}, "zarnmap: no command given"},
        {{"draw", "x"}, "zarnmap: unknown command 'draw'"},
        {{"info"}, "zarnmap info: wants 1 operand, not 0"},
        {{"info", "a.map", "b.map"}, "zarnmap info: wants 1 operand, not 2"},
        {{"tmx", "a.td", "b.map"}, "zarnmap tmx: wants 3 operands, not 2"},
        {{"import", "a.td", "b.tmx", "c.map", "d"}, "zarnmap import: wants 3 operands, not 4"},
        {{"render", "--bogus", "a", "b", "c"}, "zarnmap render: unknown option '--bogus'"},
        {{"info", "--max-pixels", "5", "a.map"}, "zarnmap info: unknown option '--max-pixels'"},
        {{"render", "--max-pixels", "0", "a", "b", "c"},
         "zarnmap render: --max-pixels wants a positive number of pixels, not '0'"},
        {{"render", "--max-pixels=-4", "a", "b", "c"},
         "zarnmap render: --max-pixels wants a positive number of pixels, not '-4'"},
        {{"render", "--max-pixels=12k", "a", "b", "c"},
         "zarnmap render: --max-pixels wants a positive number of pixels, not '12k'"},
        {{"render", "--max-pixels=99999999999999999999", "a", "b", "c"},
         "zarnmap render: --max-pixels wants a positive number of pixels, not '99999999999999999999'"},
        {{"render", "a", "b", "c", "--max-pixels"}, "zarnmap render: --max-pixels wants a number of pixels"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstLine);
        const ZarnmapResult result = RunZarnmapIn(folder.Path(), c.arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err.substr(0, result.err.find('\n')), c.firstLine);
        EXPECT_NE(result.err.find("usage: zarnmap"), std::string::npos);
    }
}

// After "--" every word is an operand, so a map file may begin with a dash.
TEST(ZarnmapUsage, DoubleDashEndsTheOptions) {
    TempFolder folder;
    WriteFixtureMap(folder);
    std::rename(folder.Path("map.map").c_str(), folder.Path("-m.map").c_str());
    const ZarnmapResult result = RunZarnmapIn(folder.Path(), {"info", "--", "-m.map"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out.substr(0, 9), "width: 3\n");
}

// Arguments reach the program whole: blanks inside a path and empty arguments survive.
TEST(ZarnmapUsage, ArgumentsWithBlanksArriveWhole) {
    TempFolder folder;
    WriteFixtureMap(folder);
    std::rename(folder.Path("map.map").c_str(), folder.Path("my  map.map").c_str());
    EXPECT_EQ(RunZarnmapIn(folder.Path(), {"info", "my  map.map"}).status, 0);
    const ZarnmapResult empty = RunZarnmapIn(folder.Path(), {"info", "", "my  map.map"});
    EXPECT_EQ(empty.status, 2);
    EXPECT_EQ(empty.err.substr(0, empty.err.find('\n')), "zarnmap info: wants 1 operand, not 2");
}

// Only the commands that load a tile set (render, tmx, import) start the layer's Qt
// application: with Qt told to report its plugin loading, nothing else prints a word of it.
TEST(ZarnmapUsage, OnlyTheTileCommandsStartTheLayer) {
    struct Case {
        std::vector<std::string> arguments;
        bool startsLayer;
    };
    const Case cases[] = {
        {{"info", "map.map"}, false},
        {{"info", "missing.map"}, false},
        {{"--help"}, false},
        {{"render", "--help"}, false},
        {{"render", "tiles.td", "map.map"}, false},
        {{"tmx", "--bogus", "tiles.td", "map.map", "out.tmx"}, false},
        {{"render", "tiles.td", "map.map", "out.bmp"}, true},
        {{"tmx", "tiles.td", "map.map", "out.tmx"}, true},
        {{"import", "--help"}, false},
        {{"import", "tiles.td", "in.tmx", "out.map"}, true},
    };
    TempFolder folder;
    WriteFixtureTiles(folder);
    WriteFixtureMap(folder);
    setenv("QT_DEBUG_PLUGINS", "1", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front() + " " + c.arguments.back());
        const ZarnmapResult result = RunZarnmapIn(folder.Path(), c.arguments);
        EXPECT_EQ(result.err.find("qt.core.plugin") != std::string::npos, c.startsLayer) << result.err;
    }
    unsetenv("QT_DEBUG_PLUGINS");
}

// info runs in zarnmap itself; render, tmx and import go on in zarnmap-tiles beside it, and
// say so in one line when it is not there.
TEST(ZarnmapUsage, TileCommandsNeedTheTilesProgramBesideZarnmap) {
    TempFolder folder;
    WriteFixtureTiles(folder);
    WriteFixtureMap(folder);
    const std::string alone = folder.Path("zarnmap");
    std::filesystem::copy_file(ZARNMAP_PROGRAM, alone);
    EXPECT_EQ(RunProgramIn(alone, folder.Path(), {"info", "map.map"}).status, 0);
    for (const char* command : {"render", "tmx", "import"}) {
        SCOPED_TRACE(command);
        const ZarnmapResult result = RunProgramIn(alone, folder.Path(), {command, "tiles.td", "map.map", "out"});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, "zarnmap: " + folder.Path("zarnmap-tiles") +
                                  " could not be started: No such file or directory\n");
    }
}

}  // namespace
