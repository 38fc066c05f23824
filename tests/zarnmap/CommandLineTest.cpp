// The command line between the layer and zarnmap: the layer joins main()'s arguments by the
// platform's quoting rules, zarnmap splits them again, and every argument comes back as it was,
// through the functions and through the program.
#include <gtest/gtest.h>

#include "CommandLine.h"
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
        EXPECT_EQ(SplitCommandLine(line.c_str()), arguments);
    }
}

TEST(ZarnmapCommandLine, SplitFollowsThePlatformsRulesOnAnyLine) {
    const std::pair<std::string, Arguments> cases[] = {
        {"  a \t b  ", {"a", "b"}},
        {R"(a"b c"d e)", {"ab cd", "e"}},
        {R"("open quote)", {"open quote"}},
        {R"(a\\\\"b c")", {R"(a\\b c)"}},
        {R"(a\\\"b)", {R"(a\"b)"}},
        {R"(a\\b\)", {R"(a\\b\)"}},
    };
    EXPECT_EQ(SplitCommandLine(nullptr), Arguments());
    for (const auto& [line, arguments] : cases) {
        SCOPED_TRACE(line);
        EXPECT_EQ(SplitCommandLine(line.c_str()), arguments);
    }
}

// Every string of up to `length` characters drawn from `alphabet`.
std::vector<std::string> AllStrings(const std::string& alphabet, int length) {
    std::vector<std::string> strings = {""};
    std::size_t shorter = 0;  // where the strings one character shorter begin
    for (int size = 1; size <= length; ++size) {
        const std::size_t end = strings.size();
        for (std::size_t i = shorter; i < end; ++i) {
            for (char c : alphabet) strings.push_back(strings[i] + c);
        }
        shorter = end;
    }
    return strings;
}

TEST(ZarnmapCommandLine, SplitGivesBackWhatJoinJoined) {
    const std::string awkward = std::string("a \t\"\\\n\xE9") + '\v';
    for (const std::string& argument : AllStrings(awkward, 4)) {
        const Arguments arguments = {argument};
        ASSERT_EQ(SplitCommandLine(platform::JoinCommandLine(arguments).c_str()), arguments);
    }
    const std::vector<std::string> pieces = AllStrings(" \"\\a", 3);
    for (const std::string& first : pieces) {
        for (const std::string& second : pieces) {
            const Arguments arguments = {first, second, first};
            ASSERT_EQ(SplitCommandLine(platform::JoinCommandLine(arguments).c_str()), arguments);
        }
    }
}

// render and tmx start the layer, so their arguments travel through the command line; words
// that Qt has options of the same name for stay the program's.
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
        EXPECT_EQ(result.err, "zarnmap: " + (path.empty() ? "no file name was given" : path + ": no such file") + "\n");
    }
}

TEST(ZarnmapCommandLine, RenderAndTmxWriteTheFilesNamed) {
    const std::pair<std::string, std::string> cases[] = {
        {"render", R"(out "1" \.bmp)"},
        {"render", "-reverse"},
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
