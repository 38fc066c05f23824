// render and tmx refuse what the editor refuses: a descriptor or a map it cannot load fails
// with status 1, one line of zarnmap's at the end of standard error, and no output file.
#include <gtest/gtest.h>

#include "ZarnmapFixtures.h"
#include "ZarnmapRun.h"

namespace {

struct LoadError {
    const char* descriptor;  // written as bad.td when not null
    std::vector<std::string> operands;
    const char* lastLine;  // null: the line for a descriptor the editor refuses
};

class ZarnmapLoadErrors : public ::testing::TestWithParam<const char*> {};

TEST_P(ZarnmapLoadErrors, RefuseWhatTheEditorCannotLoad) {
    const std::string command = GetParam();
    const std::string out = "out." + std::string(command == "render" ? "bmp" : "tmx");
    const std::string refused = ": the editor cannot load this tile descriptor (an unknown command, a malformed line, "
                                "no pictures, or a picture that does not load)";
    const LoadError cases[] = {
        {nullptr, {"missing.td", "map.map"}, "zarnmap: missing.td: cannot be opened: No such file or directory"},
        {"PictureCount = 1\nPicture[0] = a.bmp\nTiles = 4\n", {"bad.td", "map.map"}, nullptr},
        {"PictureCount = 1\nPicture[0] = gone.bmp\n", {"bad.td", "map.map"}, nullptr},
        {"PictureCount = 1\nPicture[1] = a.bmp\n", {"bad.td", "map.map"}, nullptr},
        {"# no picture count\n", {"bad.td", "map.map"}, nullptr},
        {"picturecount = 1\nPicture[0] = a.bmp\n", {"bad.td", "map.map"}, nullptr},
        {nullptr, {"tiles.td", "missing.map"}, "zarnmap: missing.map: cannot be opened: No such file or directory"},
        {nullptr, {"tiles.td", "short.map"}, "zarnmap: short.map: not a map file: shorter than the 4-byte header"},
    };
    TempFolder folder;
    WriteFixtureTiles(folder);
    WriteFixtureMap(folder);
    WriteBytes(folder.Path("short.map"), {2, 0});
    for (const LoadError& c : cases) {
        SCOPED_TRACE(c.descriptor ? c.descriptor : c.lastLine);
        if (c.descriptor) WriteText(folder.Path("bad.td"), c.descriptor);
        const std::string lastLine = c.descriptor ? "zarnmap: bad.td" + refused : c.lastLine;
        const ZarnmapResult result =
            RunZarnmapIn(folder.Path(), {command, c.operands[0], c.operands[1], out});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.LastErrorLine(), lastLine);
        EXPECT_FALSE(FileExists(folder.Path(out)));
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, ZarnmapLoadErrors, ::testing::Values("render", "tmx"));

}  // namespace
