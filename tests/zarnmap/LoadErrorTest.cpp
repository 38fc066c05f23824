// render and tmx refuse what the editor refuses: a descriptor or a map it cannot load fails
// with status 1, one line of zarnmap's at the end of standard error that says why in the
// editor's words, and no output file.
#include <gtest/gtest.h>

#include "ZarnmapFixtures.h"
#include "ZarnmapRun.h"

namespace {

struct LoadError {
    const char* descriptor;  // written as bad.td when not null
    std::vector<std::string> operands;
    const char* lastLine;
};

class ZarnmapLoadErrors : public ::testing::TestWithParam<const char*> {};

TEST_P(ZarnmapLoadErrors, RefuseWhatTheEditorCannotLoadAndSayWhy) {
    const std::string command = GetParam();
    const std::string out = "out." + std::string(command == "render" ? "bmp" : "tmx");
    const LoadError cases[] = {
        {nullptr, {"missing.td", "map.map"}, "zarnmap: missing.td: no such file"},
        {"PictureCount = 1\nPicture[0] = a.bmp\nTiles = 4\n", {"bad.td", "map.map"},
         "zarnmap: bad.td: line 3: 'Tiles' is not a command of a tile descriptor"},
        {"PictureCount = 1\nPicture[0] = gone.bmp\n", {"bad.td", "map.map"},
         "zarnmap: bad.td: gone.bmp, named on line 2, could not be read: no such file"},
        {"PictureCount = 1\nPicture[1] = a.bmp\n", {"bad.td", "map.map"},
         "zarnmap: bad.td: line 2: picture 1 is outside 0 to 0"},
        {"# no picture count\n", {"bad.td", "map.map"},
         "zarnmap: bad.td: no pictures: the descriptor has no PictureCount line, or a count of 0"},
        {"picturecount = 1\nPicture[0] = a.bmp\n", {"bad.td", "map.map"},
         "zarnmap: bad.td: line 1: the line does not read as \"PictureCount = n\""},
        {nullptr, {".", "map.map"}, "zarnmap: .: a folder, not a file"},
        {nullptr, {"tiles.td", "missing.map"}, "zarnmap: missing.map: no such file"},
        {nullptr, {"tiles.td", "short.map"}, "zarnmap: short.map: the file holds 2 bytes, fewer than the 4 of a map's header"},
    };
    TempFolder folder;
    WriteFixtureTiles(folder);
    WriteFixtureMap(folder);
    WriteBytes(folder.Path("short.map"), {2, 0});
    for (const LoadError& c : cases) {
        SCOPED_TRACE(c.lastLine);
        if (c.descriptor) WriteText(folder.Path("bad.td"), c.descriptor);
        const ZarnmapResult result =
            RunZarnmapIn(folder.Path(), {command, c.operands[0], c.operands[1], out});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.LastErrorLine(), c.lastLine);
        EXPECT_FALSE(FileExists(folder.Path(out)));
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, ZarnmapLoadErrors, ::testing::Values("render", "tmx"));

}  // namespace
