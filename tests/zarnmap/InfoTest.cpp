// zarnmap info: the lines it prints for a map, and the one line for each map that does not load.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "ZarnmapFixtures.h"
#include "ZarnmapRun.h"

namespace {

std::string InfoLines(long long width, long long height, int highest, int distinct, long long withExtra) {
    return "width: " + std::to_string(width) + "\nheight: " + std::to_string(height) +
           "\ncells: " + std::to_string(width * height) + "\nhighest tile index: " + std::to_string(highest) +
           "\ndistinct tile indices: " + std::to_string(distinct) +
           "\ncells with non-zero extra: " + std::to_string(withExtra) + "\n";
}

TEST(ZarnmapInfo, PrintsSizeAndWhatTheCellsHold) {
    TempFolder folder;
    WriteFixtureMap(folder);
    const ZarnmapResult result = RunZarnmapIn(folder.Path(), {"info", "map.map"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, InfoLines(3, 2, 65535, 6, 2));
    EXPECT_EQ(result.err, "");
}

TEST(ZarnmapInfo, SampleMapAgreesWithItsBytes) {
    const std::string samples = std::getenv("ZARN_SAMPLES");
    const std::vector<std::uint8_t> bytes = ReadBytes(samples + "/sample.map");
    ASSERT_GE(bytes.size(), 4u);
    const int width = bytes[0] | bytes[1] << 8;
    const int height = bytes[2] | bytes[3] << 8;
    std::set<int> indices;
    long long withExtra = 0;
    for (std::size_t at = 4; at + 4 <= bytes.size(); at += 4) {
        indices.insert(bytes[at] | bytes[at + 1] << 8);
        if (bytes[at + 2] | bytes[at + 3]) ++withExtra;
    }
    const ZarnmapResult result = RunZarnmapIn(samples, {"info", "sample.map"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, InfoLines(width, height, *indices.rbegin(), static_cast<int>(indices.size()), withExtra));
}

// The editor loads any side up to 65535 from a file, beyond what its resize dialog allows.
TEST(ZarnmapInfo, LoadsMapsWiderThanTheResizeLimit) {
    TempFolder folder;
    WriteMap(folder.Path("wide.map"), 2000, 1, std::vector<cMapCell>(2000, cMapCell{9, 0}));
    const ZarnmapResult result = RunZarnmapIn(folder.Path(), {"info", "wide.map"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, InfoLines(2000, 1, 9, 1, 0));
}

struct BadMap {
    const char* name;
    std::vector<std::uint8_t> bytes;  // empty: no file at all
    const char* reason;
};

TEST(ZarnmapInfo, RefusesInOneLineWhatTheEditorCannotLoad) {
    std::vector<std::uint8_t> shortCells = {10, 0, 10, 0};
    shortCells.resize(4 + 99 * 4);
    const BadMap cases[] = {
        {"missing.map", {}, "missing.map: cannot be opened: No such file or directory"},
        {"three.map", {1, 0, 1}, "three.map: not a map file: shorter than the 4-byte header"},
        {"narrow.map", {0, 0, 1, 0, 0, 0, 0, 0}, "narrow.map: not a map file: the header gives a side of 0"},
        {"flat.map", {1, 0, 0, 0, 0, 0, 0, 0}, "flat.map: not a map file: the header gives a side of 0"},
        {"short.map", shortCells, "short.map: not a map file: the header announces 10 x 10 cells, the file holds only 99"},
    };
    TempFolder folder;
    for (const BadMap& bad : cases) {
        SCOPED_TRACE(bad.name);
        if (!bad.bytes.empty()) WriteBytes(folder.Path(bad.name), bad.bytes);
        const ZarnmapResult result = RunZarnmapIn(folder.Path(), {"info", bad.name});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, std::string("zarnmap: ") + bad.reason + "\n");
    }
}

TEST(ZarnmapInfo, RefusesAFolderAndAPathTooLongForTheEditor) {
    TempFolder folder;
    const std::string longName(300, 'm');
    const std::pair<std::string, std::string> cases[] = {
        {".", ".: is a folder, not a map file"},
        {longName, longName + ": the path is longer than 255 characters"},
    };
    for (const auto& [path, reason] : cases) {
        const ZarnmapResult result = RunZarnmapIn(folder.Path(), {"info", path});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, "zarnmap: " + reason + "\n");
    }
}

}  // namespace
