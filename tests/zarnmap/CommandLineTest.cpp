// Arguments on their way in: the layer joins main()'s arguments into WinMain's command line by
// the platform's quoting rules, and zarnmap-tiles gets every argument as it was given.
#include <gtest/gtest.h>

#include "ZarnmapFixtures.h"
#include "ZarnmapRun.h"
#include "platform_entry.h"

namespace {

using Arguments = std::vector<std::string>;

TEST(ZarnmapCommandLine, JoinQuotesByThePlatformsRules) {
    const std::pair<Arguments, std::string> cases[] = {
        {{}, ""},
        {{"info", "a.map"}, "info a.map"},
        {{"my map.map"}, R"("my map.map")"},
        {{""}, R"("")"},
        {{"", "x", ""}, R"("" x "")"},
        {{"tab\there"}, "\"tab\there\""},
        {{R"(say "hi")"}, R"("say \"hi\"")"},
        {{R"(a"b)"}, R"("a\"b")"},
        {{R"(C:\maps\)"}, R"(C:\maps\)"},
        {{R"(C:\my maps\)"}, R"("C:\my maps\\")"},
        {{R"(a\"b)"}, R"("a\\\"b")"},
        {{R"(a\\ b)"}, R"("a\\ b")"},
        {{"\xC3\xA9t\xE9.map"}, "\xC3\xA9t\xE9.map"},
    };
    for (const auto& [arguments, line] : cases) {
        SCOPED_TRACE(line);
        EXPECT_EQ(platform::JoinCommandLine(arguments), line);
    }
}

// render and tmx start the layer; words that Qt has options of the same name for stay the
// program's.
TEST(ZarnmapCommandLine, AwkwardArgumentsReachRenderWhole) {
    const std::string tilesPaths[] = {
        "my  tiles.td", R"(say "hi".td)", R"(dir\)", R"(dir\ "x"\\)", R"(\"\)", "", "\t", "t\xC3\xA9l\xE9.td",
        "-reverse", "-style",
    };
    TempFolder folder;
    WriteFixtureMap(folder);
    for (const std::string& path : tilesPaths) {
        SCOPED_TRACE(path);
        const ZarnmapResult result = RunZarnmapIn(folder.Path(), {"render", "--", path, "map.map", "out.bmp"});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, "zarnmap: " + path + ": cannot be opened: No such file or directory\n");
    }
}

TEST(ZarnmapCommandLine, RenderAndTmxWriteTheFilesNamed) {
    const std::pair<std::string, std::string> cases[] = {
        {"render", R"(out "1" \.bmp)"},
        {"render", "-reverse.bmp"},
        {"tmx", R"(a \"b\\.tmx)"},
    };
    TempFolder folder;
    WriteFixtureTiles(folder);
    WriteFixtureMap(folder);
    for (const auto& [command, name] : cases) {
        SCOPED_TRACE(name);
        const ZarnmapResult result = RunZarnmapIn(folder.Path(), {command, "tiles.td", "map.map", "--", name});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_TRUE(FileExists(folder.Path(name)));
    }
}

}  // namespace
