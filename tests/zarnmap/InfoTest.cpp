// zarnmap info: the lines it prints for a map, and the one line for each map that does not load.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <set>

#include "ZarnmapFixtures.h"
#include "ZarnmapRun.h"

namespace {

// Builds the whole output of info for one map, so a change of wording or order fails the tests
// that use it. The sides are long long and so is their product, as 65535 x 65535 cells pass 32
// bits.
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
    // 65535, the index of an empty cell, counts like the others and so is the highest. Six
    // distinct indices in 3 x 2 cells mean that no two cells share one.
    EXPECT_EQ(result.out, InfoLines(3, 2, 65535, 6, 2));
    EXPECT_EQ(result.err, "");
}

// --cell X,Y: column X and row Y, from standard input too; a cell past either side is refused.
TEST(ZarnmapInfo, PrintsOneCellWithItsTileIndexAndExtra) {
    TempFolder folder;
    WriteFixtureMap(folder);
    // The option stands before the file or after it, and takes its value as the next argument or
    // after an equals sign. Reading 2,0 as row and column would name row 2, which a map of two
    // rows does not have.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--cell", "2,0", "map.map"}, "cell: 2,0\ntile index: 2\nextra: 5\n"},
        {{"map.map", "--cell=2,1"}, "cell: 2,1\ntile index: 65535\nextra: 1\n"},
        {{"--cell", "0,1", "map.map"}, "cell: 0,1\ntile index: 3\nextra: 0\n"},
    };
    for (const auto& [operands, expected] : cases) {
        SCOPED_TRACE(expected);
        std::vector<std::string> arguments = {"info"};
        arguments.insert(arguments.end(), operands.begin(), operands.end());
        const ZarnmapResult result = RunZarnmapIn(folder.Path(), arguments);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, expected);
    }
    // sh -c takes the argument after the command line as $0, so the program's path is passed
    // without becoming part of the shell text.
    const ZarnmapResult piped = RunProgramIn("/bin/sh", folder.Path(), {"-c", "\"$0\" info --cell 2,0 - < map.map", ZARNMAP_PROGRAM});
    EXPECT_EQ(piped.out, "cell: 2,0\ntile index: 2\nextra: 5\n");
    // Columns run from 0 to 2 and rows from 0 to 1, so 3 and 2 are the first values past each
    // side.
    const std::pair<std::string, std::string> outside[] = {
        {"3,0", "zarnmap: map.map: the map is 3 x 2 cells, and has no cell 3,0\n"},
        {"0,2", "zarnmap: map.map: the map is 3 x 2 cells, and has no cell 0,2\n"},
    };
    for (const auto& [cell, line] : outside) {
        const ZarnmapResult result = RunZarnmapIn(folder.Path(), {"info", "--cell", cell, "map.map"});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, line);
    }
}

TEST(ZarnmapInfo, SampleMapAgreesWithItsBytes) {
    const std::string samples = std::getenv("ZARN_SAMPLES");
    const std::vector<std::uint8_t> bytes = ReadBytes(samples + "/sample.map");
    ASSERT_GE(bytes.size(), 4u);
    // The sides are little-endian 16-bit numbers: the bytes 10, 0 give 10, and 0, 1 give 256. The
    // shift binds tighter than the or, so no brackets are needed.
    const int width = bytes[0] | bytes[1] << 8;
    const int height = bytes[2] | bytes[3] << 8;
    std::set<int> indices;
    long long withExtra = 0;
    // A cell is 4 bytes, the tile index and then the extra. The bound leaves out a last piece
    // shorter than a cell.
    for (std::size_t at = 4; at + 4 <= bytes.size(); at += 4) {
        indices.insert(bytes[at] | bytes[at + 1] << 8);
        if (bytes[at + 2] | bytes[at + 3]) ++withExtra;
    }
    const ZarnmapResult result = RunZarnmapIn(samples, {"info", "sample.map"});
    EXPECT_EQ(result.status, 0);
    // The set is sorted, so its last element is the highest index. rbegin needs at least one cell
    // to have been read.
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

// A shell line run in the folder, with the program as $0.
ZarnmapResult RunShell(const TempFolder& folder, const std::string& line) {
    // The program is the last command in the lines the tests pass, so the shell's status is the
    // program's.
    return RunProgramIn("/bin/sh", folder.Path(), {"-c", line, ZARNMAP_PROGRAM});
}

// A map through an unnamed pipe on standard input, through a named pipe, and one of more than
// 64 Ki cells, which the reading takes in growing pieces: each gives what the file gives.
TEST(ZarnmapInfo, ReadsMapsFromPipesAndStandardInput) {
    TempFolder folder;
    WriteFixtureMap(folder);
    std::vector<cMapCell> cells(300 * 300, cMapCell{4, 0});
    // Only the last cell differs, so a reading that lost the tail would report highest 4, one
    // distinct index and no extra, instead of 7, 2 and 1.
    cells.back() = {7, 1};
    WriteMap(folder.Path("big.map"), 300, 300, cells);
    // The writer to the named pipe runs in the background, because opening a pipe for writing
    // waits for a reader, and the reader is the command after it.
    const std::pair<const char*, std::string> cases[] = {
        {"cat map.map | \"$0\" info -", InfoLines(3, 2, 65535, 6, 2)},
        {"\"$0\" info - < map.map", InfoLines(3, 2, 65535, 6, 2)},
        {"mkfifo pipe && (cat map.map > pipe &) && \"$0\" info pipe", InfoLines(3, 2, 65535, 6, 2)},
        {"cat big.map | \"$0\" info -", InfoLines(300, 300, 7, 2, 1)},
    };
    for (const auto& [line, expected] : cases) {
        SCOPED_TRACE(line);
        const ZarnmapResult result = RunShell(folder, line);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, expected);
        unlink(folder.Path("pipe").c_str());
    }
}

// zarnmap-tiles gets standard input as zarnmap got it.
TEST(ZarnmapInfo, TmxAndRenderReadTheMapFromStandardInputToo) {
    TempFolder folder;
    WriteFixtureTiles(folder);
    WriteFixtureMap(folder);
    for (const char* out : {"out.tmx", "out.bmp"}) {
        SCOPED_TRACE(out);
        const std::string command = std::string(out).ends_with(".tmx") ? "tmx" : "render";
        ASSERT_EQ(RunZarnmapIn(folder.Path(), {command, "tiles.td", "map.map", out}).status, 0);
        // Read before the second run, which writes to the same name. Since that run should give
        // the same bytes, its status is what shows a run that failed and left the first file in
        // place.
        const std::vector<std::uint8_t> fromFile = ReadBytes(folder.Path(out));
        const ZarnmapResult piped = RunShell(folder, "cat map.map | \"$0\" " + command + " tiles.td - " + out);
        EXPECT_EQ(piped.status, 0) << piped.err;
        EXPECT_EQ(ReadBytes(folder.Path(out)), fromFile);
    }
}

// A stream that stops short is refused with the bytes it really held; a header claiming
// 65535 x 65535 cells (16 GiB) on a short stream is refused without asking for them.
TEST(ZarnmapInfo, RefusesAShortStreamWithWhatItHeld) {
    TempFolder folder;
    // printf takes \012 as octal for 10 and \377 as 255. So the headers say 10 x 10, which needs
    // 100 * 4 = 400 bytes, and 65535 x 65535, which needs 4294836225 * 4 = 17179344900, a count
    // past 32 bits.
    const std::pair<const char*, const char*> cases[] = {
        {"printf '\\012\\000\\012\\000abc' | \"$0\" info -",
         "zarnmap: standard input: the file holds 3 of the 400 cell bytes a 10 x 10 map needs\n"},
        {"printf '\\377\\377\\377\\377abcd' | \"$0\" info -",
         "zarnmap: standard input: the file holds 4 of the 17179344900 cell bytes a 65535 x 65535 map needs\n"},
        {"printf '\\012' | \"$0\" info -",
         "zarnmap: standard input: the file holds 1 byte, fewer than the 4 of a map's header\n"},
    };
    for (const auto& [line, expected] : cases) {
        SCOPED_TRACE(line);
        const ZarnmapResult result = RunShell(folder, line);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, expected);
    }
}

// The reason is what follows "zarnmap: " on standard error, the file's name included.
struct BadMap {
    const char* name;
    std::vector<std::uint8_t> bytes;  // empty: no file at all
    const char* reason;
};

TEST(ZarnmapInfo, RefusesInOneLineWhatTheEditorCannotLoad) {
    std::vector<std::uint8_t> shortCells = {10, 0, 10, 0};
    // Header and 99 of the 100 cells, 396 bytes of zeros: exactly one cell short.
    shortCells.resize(4 + 99 * 4);
    const BadMap cases[] = {
        {"missing.map", {}, "missing.map: no such file"},
        {"three.map", {1, 0, 1}, "three.map: the file holds 3 bytes, fewer than the 4 of a map's header"},
        {"narrow.map", {0, 0, 1, 0, 0, 0, 0, 0}, "narrow.map: the header gives a 0 x 1 map, and a side of 0 is not a map"},
        {"flat.map", {1, 0, 0, 0, 0, 0, 0, 0}, "flat.map: the header gives a 1 x 0 map, and a side of 0 is not a map"},
        {"short.map", shortCells, "short.map: the file holds 396 of the 400 cell bytes a 10 x 10 map needs"},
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

TEST(ZarnmapInfo, RefusesAFolderADeviceAnEmptyNameAndAPathTooLongForTheEditor) {
    TempFolder folder;
    const std::string longName(300, 'm');
    // /dev/urandom has no end, so it has to be refused before its contents are read through. The
    // long name has 300 characters, past the 255 that the message gives as the limit.
    const std::pair<std::string, std::string> cases[] = {
        {".", ".: a folder, not a file"},
        {"/dev/urandom", "/dev/urandom: a device, not a file"},
        {"", "no file name was given"},
        {longName, longName + ": the path is longer than 255 characters"},
    };
    for (const auto& [path, reason] : cases) {
        const ZarnmapResult result = RunZarnmapIn(folder.Path(), {"info", path});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, "zarnmap: " + reason + "\n");
    }
}

}  // namespace
