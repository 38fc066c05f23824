// The command line: help for the program and each command, and usage errors with status 2.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ZarnVersion.h"
#include "ZarnmapFixtures.h"
#include "ZarnmapRun.h"

namespace {

TEST(ZarnmapUsage, HelpGoesToStandardOutputWithStatusZero) {
    // Each case gives the arguments and the text the output must begin with, which need not be all
    // of it. Help wins over a wrong number of operands: tmx a.td --help lacks two of them and
    // still exits with 0.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--help"}, "usage: zarnmap COMMAND"},
        {{"info", "--help"}, "usage: zarnmap info [--cell X,Y] MAP.map\n"},
        {{"render", "-h"}, "usage: zarnmap render [--max-pixels N] [--format bmp|png] [--level L] TILES.td MAP.map OUT\n"},
        {{"tmx", "a.td", "--help"}, "usage: zarnmap tmx TILES.td MAP.map OUT.tmx\n"},
        {{"--version"}, std::string("zarnmap ") + kZarnVersion + "\n"},
        {{"import", "--help"}, "usage: zarnmap import TILES.td IN.tmx OUT.map\n"},
    };
    TempFolder folder;
    for (const auto& [arguments, start] : cases) {
        SCOPED_TRACE(arguments.front());
        const ZarnmapResult result = RunZarnmapIn(folder.Path(), arguments);
        EXPECT_EQ(result.status, 0);
        // The cut stops at the end of the output, so output shorter than expected fails the
        // comparison instead of throwing.
        EXPECT_EQ(result.out.substr(0, start.size()), start);
        EXPECT_EQ(result.err, "");
    }
}

TEST(ZarnmapUsage, UsageErrorsExitWithTwoAndSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> arguments;
        const char* firstLine;
    };
    // None of the files named here exists in the empty folder, so each message has to come from
    // checking the words alone. The --cell cases cover a missing value, a missing or empty row, a
    // sign, a third number and a blank. 99999999999999999999 is more than 64 bits hold and must be
    // refused, not wrapped round to another number. The dot in dir.png/c belongs to the folder, so
    // it gives the file no extension.
    const Case cases[] = {
        {{}, "zarnmap: no command given"},
        {{"draw", "x"}, "zarnmap: unknown command 'draw'"},
        {{"info"}, "zarnmap info: wants 1 operand, not 0"},
        {{"info", "a.map", "b.map"}, "zarnmap info: wants 1 operand, not 2"},
        {{"tmx", "a.td", "b.map"}, "zarnmap tmx: wants 3 operands, not 2"},
        {{"import", "a.td", "b.tmx", "c.map", "d"}, "zarnmap import: wants 3 operands, not 4"},
        {{"render", "--bogus", "a", "b", "c"}, "zarnmap render: unknown option '--bogus'"},
        {{"info", "--max-pixels", "5", "a.map"}, "zarnmap info: unknown option '--max-pixels'"},
        {{"info", "a.map", "--cell"}, "zarnmap info: --cell wants a cell as X,Y"},
        {{"info", "--cell", "3", "a.map"}, "zarnmap info: --cell wants a cell as X,Y (column and row, from 0), not '3'"},
        {{"info", "--cell=3,", "a.map"}, "zarnmap info: --cell wants a cell as X,Y (column and row, from 0), not '3,'"},
        {{"info", "--cell", "-1,0", "a.map"},
         "zarnmap info: --cell wants a cell as X,Y (column and row, from 0), not '-1,0'"},
        {{"info", "--cell", "1,2,3", "a.map"},
         "zarnmap info: --cell wants a cell as X,Y (column and row, from 0), not '1,2,3'"},
        {{"info", "--cell", "1, 2", "a.map"},
         "zarnmap info: --cell wants a cell as X,Y (column and row, from 0), not '1, 2'"},
        {{"render", "--cell", "1,2", "a", "b", "c.bmp"}, "zarnmap render: unknown option '--cell'"},
        {{"render", "--max-pixels", "0", "a", "b", "c"},
         "zarnmap render: --max-pixels wants a positive number of pixels, not '0'"},
        {{"render", "--max-pixels=-4", "a", "b", "c"},
         "zarnmap render: --max-pixels wants a positive number of pixels, not '-4'"},
        {{"render", "--max-pixels=12k", "a", "b", "c"},
         "zarnmap render: --max-pixels wants a positive number of pixels, not '12k'"},
        {{"render", "--max-pixels=99999999999999999999", "a", "b", "c"},
         "zarnmap render: --max-pixels wants a positive number of pixels, not '99999999999999999999'"},
        {{"render", "a", "b", "c", "--max-pixels"}, "zarnmap render: --max-pixels wants a number of pixels"},
        {{"render", "a", "b", "c.jpg"},
         "zarnmap render: the picture is written as .bmp or .png (or to '-' with --format), not as 'c.jpg'"},
        {{"render", "a", "b", "png"},
         "zarnmap render: the picture is written as .bmp or .png (or to '-' with --format), not as 'png'"},
        {{"render", "a", "b", "dir.png/c"},
         "zarnmap render: the picture is written as .bmp or .png (or to '-' with --format), not as 'dir.png/c'"},
        {{"render", "a", "b", "-"}, "zarnmap render: writing to standard output ('-') wants --format bmp or --format png"},
        {{"render", "--format", "gif", "a", "b", "-"}, "zarnmap render: --format wants bmp or png, not 'gif'"},
        {{"render", "a", "b", "-", "--format"}, "zarnmap render: --format wants a picture format"},
        {{"render", "--format=png", "a", "b", "c.BMP"}, "zarnmap render: --format png does not match 'c.BMP'"},
        {{"render", "--level", "10", "a", "b", "c.png"},
         "zarnmap render: --level wants a compression level from 0 to 9, not '10'"},
        {{"render", "--level=-1", "a", "b", "c.png"},
         "zarnmap render: --level wants a compression level from 0 to 9, not '-1'"},
        {{"render", "--level", "5", "a", "b", "c.bmp"},
         "zarnmap render: --level sets PNG compression and does not apply to a BMP picture"},
        {{"tmx", "--format", "png", "a", "b", "c"}, "zarnmap tmx: unknown option '--format'"},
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
    // The nine characters are "width: 3" and its line break; with the break included, a width such
    // as 30 would not match.
    EXPECT_EQ(result.out.substr(0, 9), "width: 3\n");
}

// Arguments reach the program whole: blanks inside a path and empty arguments survive.
TEST(ZarnmapUsage, ArgumentsWithBlanksArriveWhole) {
    TempFolder folder;
    WriteFixtureMap(folder);
    // There are two blanks in a row because splitting the words and joining them again with one
    // blank would lose one, and the file would not be found.
    std::rename(folder.Path("map.map").c_str(), folder.Path("my  map.map").c_str());
    EXPECT_EQ(RunZarnmapIn(folder.Path(), {"info", "my  map.map"}).status, 0);
    // The empty word has to be counted: if it were dropped, one operand would be left and the
    // command would succeed.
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
    // Errors in the command line are found before the layer starts, so render without OUT, render
    // to out.gif and tmx with --bogus are all false. import is true although no in.tmx is written
    // here: the layer starts whether or not the input can be read.
    const Case cases[] = {
        {{"info", "map.map"}, false},
        {{"info", "missing.map"}, false},
        {{"--help"}, false},
        {{"render", "--help"}, false},
        {{"render", "tiles.td", "map.map"}, false},
        {{"render", "tiles.td", "map.map", "out.gif"}, false},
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
        // Only the presence of Qt's logging category counts, not the exit status, so a command
        // that fails still shows whether it started the layer. This must stay an EXPECT: an ASSERT
        // would return from the test and leave the variable set.
        EXPECT_EQ(result.err.find("qt.core.plugin") != std::string::npos, c.startsLayer) << result.err;
    }
    // Left set, the variable would add Qt's lines to the error output in later tests of the same
    // process, and several of them compare that output as a whole.
    unsetenv("QT_DEBUG_PLUGINS");
}

// zarnmap finds zarnmap-tiles from its own folder, wherever it is started from: in the
// installed helper folder or beside itself (a build folder), and says where it looked when
// neither holds it. info needs no helper.
TEST(ZarnmapUsage, RenderAndTmxFindTheTilesProgramFromZarnmapsFolder) {
    struct Layout {
        const char* helper;  // where the helper is, relative to the prefix; null for nowhere
        bool found;
    };
    // The first two are the places zarnmap looks in. lib is not one of them, so a helper there
    // must be missed just as if there were none.
    const Layout layouts[] = {
        {"libexec/zarn-map-editor/zarnmap-tiles", true},
        {"bin/zarnmap-tiles", true},
        {"lib/zarnmap-tiles", false},
        {nullptr, false},
    };
    // The helper is taken from beside the zarnmap under test. The path has to be absolute, since
    // the target of a relative symbolic link is resolved from the link's own folder.
    const std::filesystem::path tilesProgram = std::filesystem::path(ZARNMAP_PROGRAM).parent_path() / "zarnmap-tiles";
    TempFolder work;
    WriteFixtureTiles(work);
    WriteFixtureMap(work);
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.helper ? layout.helper : "none");
        // Each layout gets a fresh prefix, so a helper placed for one cannot be found by the next.
        TempFolder prefix;
        std::filesystem::create_directories(prefix.Path("bin"));
        // The program is copied and not linked, so that its own folder really is the prefix's bin.
        // Through a link it could arrive at the folder it was built in and find the helper there
        // in every layout.
        std::filesystem::copy_file(ZARNMAP_PROGRAM, prefix.Path("bin/zarnmap"));
        if (layout.helper) {
            const std::filesystem::path helper = prefix.Path(layout.helper);
            std::filesystem::create_directories(helper.parent_path());
            std::filesystem::create_symlink(tilesProgram, helper);
        }
        EXPECT_EQ(RunProgramIn(prefix.Path("bin/zarnmap"), work.Path(), {"info", "map.map"}).status, 0);
        // std::pair turns the literals into const char pointers, so both pairs have one type,
        // which a braced list in a range-for needs although "render" and "tmx" differ in length.
        for (const auto& [command, out] : {std::pair{"render", "out.bmp"}, std::pair{"tmx", "out.tmx"}}) {
            SCOPED_TRACE(command);
            // The work folder is shared by all layouts. An out.bmp left by an earlier one would
            // still exist after render failed for want of the helper, and the check below would be
            // wrong.
            std::filesystem::remove(work.Path(out));
            const ZarnmapResult result =
                RunProgramIn(prefix.Path("bin/zarnmap"), work.Path(), {command, "tiles.td", "map.map", out});
            // A missing helper is a failure of the run, status 1, and not a usage error, which
            // would be 2.
            EXPECT_EQ(result.status, layout.found ? 0 : 1);
            EXPECT_EQ(FileExists(work.Path(out)), layout.found);
            if (!layout.found) {
                EXPECT_EQ(result.err, "zarnmap: cannot find zarnmap-tiles in " + prefix.Path("libexec/zarn-map-editor") +
                                          " or " + prefix.Path("bin") + "\n");
            }
        }
    }
}

}  // namespace
