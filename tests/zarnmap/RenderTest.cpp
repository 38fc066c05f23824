// zarnmap render: the 24-bit BMP and the PNG files it writes, their pixels against the tile
// bitmaps' own colours, pictures of several bands, standard output, and the picture size
// limits.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <cstdlib>
#include <filesystem>

#include "Tool/graphics/BmpHeaders.h"
#include "MapBands.h"
#include "PngPicture.h"
#include "ZarnmapFixtures.h"
#include "ZarnmapRun.h"

namespace {

// Folds the bytes in from the highest address down, so the first byte ends up lowest: 42 4D read
// with size 2 gives 0x4D42. The index is not checked, so callers need a vector that reaches at +
// size, and a size of at most 4 to fit the result.
std::uint32_t LittleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
    return value;
}

// A BMP file through the layer's loader, a PNG file through libpng.
bool LoadPicture(const std::string& path, Image& image) {
    // LoadPng clears the alpha byte, so a PNG's pixels can be compared with the same 0x00RRGGBB
    // values as a BMP's.
    return path.ends_with(".png") ? LoadPng(path, image) : LoadImage(path, image);
}

// Where the tile of a cell should show and what each of its pixels should be.
void ExpectCellsShowTiles(const Image& image, int width, int height, const std::vector<cMapCell>& cells,
                          const std::function<std::uint32_t(int tile, int u, int v)>& tilePixel, int tileCount) {
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const int tile = cells[row * width + column].tileIndex;
            // Mismatches are counted per cell, so a wrongly drawn tile gives one failure that
            // names its cell instead of up to 1024.
            int wrong = 0;
            for (int v = 0; v < 32; ++v) {
                for (int u = 0; u < 32; ++u) {
                    // An index at or past tileCount expects black, and tilePixel is not called for
                    // it, so callbacks need not handle indices outside the tile set.
                    const std::uint32_t expected = tile < tileCount ? tilePixel(tile, u, v) : 0;
                    if (image.At(column * 32 + u, row * 32 + v) != expected) ++wrong;
                }
            }
            EXPECT_EQ(wrong, 0) << "cell (" << row << ", " << column << "), tile " << tile;
        }
    }
}

// The header fields are read straight from the bytes before the loader decodes the file, so a
// mistake that writer and loader had in common would still show.
TEST(ZarnmapRender, WritesA24BitFileOfTheTilesWithBlackForCellsWithoutTile) {
    TempFolder folder;
    WriteFixtureTiles(folder);
    WriteFixtureMap(folder);
    const ZarnmapResult result = RunZarnmapIn(folder.Path(), {"render", "tiles.td", "map.map", "out.bmp"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");

    const std::vector<std::uint8_t> bytes = ReadBytes(folder.Path("out.bmp"));
    // 96 pixels of 3 bytes make 288, already a multiple of 4, so the rows carry no padding and the
    // file is 54 + 288 * 64 = 18486 bytes.
    const int stride = 96 * 3;
    ASSERT_EQ(bytes.size(), 54u + stride * 64);
    EXPECT_EQ(LittleEndian(bytes, 0, 2), 0x4D42u);
    EXPECT_EQ(LittleEndian(bytes, 2, 4), bytes.size());
    EXPECT_EQ(LittleEndian(bytes, 10, 4), 54u);
    EXPECT_EQ(LittleEndian(bytes, 18, 4), 96u);
    EXPECT_EQ(LittleEndian(bytes, 22, 4), 64u);  // positive: bottom-up
    EXPECT_EQ(LittleEndian(bytes, 28, 2), 24u);
    EXPECT_EQ(LittleEndian(bytes, 30, 4), 0u);  // BI_RGB
    // The file's first row is the picture's last: tile 3's bottom-left pixel, blue byte first.
    const std::uint32_t bottomLeft = FixtureTilePixel(3, 0, 31);
    EXPECT_EQ(LittleEndian(bytes, 54, 3), bottomLeft);

    Image image;
    ASSERT_TRUE(LoadImage(folder.Path("out.bmp"), image));
    ASSERT_EQ(image.width, 96);
    ASSERT_EQ(image.height, 64);
    ExpectCellsShowTiles(image, kFixtureMapWidth, kFixtureMapHeight, FixtureCells(), FixtureTilePixel,
                         kFixtureTileCount);
}

// The samples' colours are not all 5-6-5 values: each shows exactly as its bitmap holds it.
TEST(ZarnmapRender, SamplesShowTheirTilesInTheBitmapsOwnColours) {
    // ZARN_SAMPLES has to be set to the folder that holds the sample descriptor, map and bitmaps.
    const std::string samples = std::getenv("ZARN_SAMPLES");
    Image sheets[2];
    ASSERT_TRUE(LoadImage(samples + "/terrain.bmp", sheets[0]));
    ASSERT_TRUE(LoadImage(samples + "/buildings.bmp", sheets[1]));
    const std::vector<std::uint8_t> map = ReadBytes(samples + "/sample.map");
    // The map starts with its width and height as 16-bit little-endian numbers; the cells follow
    // from byte 4, row by row.
    const int width = map[0] | map[1] << 8, height = map[2] | map[3] << 8;
    std::vector<cMapCell> cells;
    // A cell takes 4 bytes, of which only the tile index in the first two matters here. The bound
    // stops before a cell that is not complete.
    for (std::size_t at = 4; at + 4 <= map.size(); at += 4) cells.push_back({static_cast<std::uint16_t>(map[at] | map[at + 1] << 8), 0});
    // Dividing a tile index by this count picks the sheet, which relies on both bitmaps holding
    // equally many tiles.
    const int perSheet = (sheets[0].width / 32) * (sheets[0].height / 32);
    // Tiles are numbered along the rows of a sheet. In a sheet 8 tiles wide, k = 10 is column 2 of
    // row 1, so its pixels start at x = 64, y = 32. Passing 2 * perSheet as the tile count below
    // keeps the sheet index at 0 or 1.
    const auto tilePixel = [&](int tile, int u, int v) {
        const Image& sheet = sheets[tile / perSheet];
        const int k = tile % perSheet, columns = sheet.width / 32;
        return sheet.At(k % columns * 32 + u, k / columns * 32 + v);
    };
    TempFolder folder;
    for (const char* name : {"out.bmp", "out.png"}) {
        SCOPED_TRACE(name);
        // The command runs inside the samples folder, but its output path leads to the temporary
        // folder, so the samples are not written to.
        const ZarnmapResult result = RunZarnmapIn(samples, {"render", "sample.td", "sample.map", folder.Path(name)});
        ASSERT_EQ(result.status, 0) << result.err;
        Image image;
        ASSERT_TRUE(LoadPicture(folder.Path(name), image));
        ASSERT_EQ(image.width, width * 32);
        ASSERT_EQ(image.height, height * 32);
        ExpectCellsShowTiles(image, width, height, cells, tilePixel, 2 * perSheet);
    }
}

// Tiled's own renderer, where it is installed, draws the TMX file of the same map with the same
// pixels.
TEST(ZarnmapRender, DrawsWhatTmxrasterizerDrawsFromTheTmxFile) {
    const std::string tmxrasterizer = "/usr/bin/tmxrasterizer";
    if (!FileExists(tmxrasterizer)) GTEST_SKIP() << "Tiled's tmxrasterizer is not installed";
    const std::string samples = std::getenv("ZARN_SAMPLES");
    TempFolder folder;
    for (const char* command : {"tmx", "render"}) {
        const std::string out = folder.Path(std::string(command) == "tmx" ? "map.tmx" : "zarnmap.bmp");
        ASSERT_EQ(RunZarnmapIn(samples, {command, "sample.td", "sample.map", out}).status, 0);
    }
    const ZarnmapResult tiled = RunProgramIn(tmxrasterizer, folder.Path(), {"map.tmx", "tiled.bmp"});
    ASSERT_EQ(tiled.status, 0) << tiled.err;
    Image ours, theirs;
    ASSERT_TRUE(LoadImage(folder.Path("zarnmap.bmp"), ours));
    ASSERT_TRUE(LoadImage(folder.Path("tiled.bmp"), theirs));
    // Equal widths together with equally long pixel vectors also mean equal heights, so the height
    // needs no check of its own.
    EXPECT_EQ(ours.width, theirs.width);
    EXPECT_TRUE(ours.pixels == theirs.pixels);
}

// A picture of several bands, whose boundaries fall inside rows of tiles, drawn top-down for PNG
// and bottom-up for BMP.
TEST(ZarnmapRender, PicturesOfSeveralBandsShowEveryCell) {
    const int width = 70;
    // The whole pixel rows that fit into one band, at 70 * 32 * 3 = 6720 bytes a row.
    const int bandRows = static_cast<int>(kBandBytes / (width * 32 * 3));
    // If a band ended exactly between two rows of tiles, no tile would be split across bands and
    // the test would miss that case.
    ASSERT_NE(bandRows % 32, 0) << "the bands should end inside a row of tiles";
    // Makes the picture taller than two bands, so that at least one band has neighbours on both
    // sides. If bandRows were 100, this would give 8 rows of tiles, 256 pixel rows: two full bands
    // and a part of a third.
    const int height = 2 * bandRows / 32 + 2;
    std::vector<cMapCell> cells;
    // The indices run 0 to 5 and repeat. As 70 leaves 4 when divided by 6, the next row starts at
    // 4, so cells above one another differ and a band drawn one tile row off would show.
    for (int i = 0; i < width * height; ++i) cells.push_back({static_cast<std::uint16_t>(i * 7 % 6), 0});
    TempFolder folder;
    WriteFixtureTiles(folder);
    WriteMap(folder.Path("bands.map"), width, height, cells);
    for (const char* name : {"out.bmp", "out.png"}) {
        SCOPED_TRACE(name);
        const ZarnmapResult result = RunZarnmapIn(folder.Path(), {"render", "tiles.td", "bands.map", name});
        ASSERT_EQ(result.status, 0) << result.err;
        Image image;
        ASSERT_TRUE(LoadPicture(folder.Path(name), image));
        ASSERT_EQ(image.height, height * 32);
        ExpectCellsShowTiles(image, width, height, cells, FixtureTilePixel, kFixtureTileCount);
    }
}

// Every level gives the same pixels; 0 stores them, 9 packs them tightest.
TEST(ZarnmapRender, PngAtEveryLevelDecodesToTheBmpPixels) {
    const std::string samples = std::getenv("ZARN_SAMPLES");
    TempFolder folder;
    ASSERT_EQ(RunZarnmapIn(samples, {"render", "sample.td", "sample.map", folder.Path("out.bmp")}).status, 0);
    Image bmp;
    ASSERT_TRUE(LoadImage(folder.Path("out.bmp"), bmp));
    // The order matters: sizes is filled in step with it, so sizes[0] belongs to the default
    // level, sizes[1] to level 0 and sizes[2] to level 9.
    const std::vector<std::string> levels = {"", "0", "9"};
    std::vector<std::uintmax_t> sizes;
    for (const std::string& level : levels) {
        SCOPED_TRACE("level " + level);
        std::vector<std::string> arguments = {"render", "sample.td", "sample.map", folder.Path("out.png")};
        // The empty entry leaves the option out. Otherwise it goes in right after the command
        // word, ahead of the operands.
        if (!level.empty()) arguments.insert(arguments.begin() + 1, {"--level", level});
        const ZarnmapResult result = RunZarnmapIn(samples, arguments);
        ASSERT_EQ(result.status, 0) << result.err;
        Image png;
        ASSERT_TRUE(LoadPng(folder.Path("out.png"), png));
        EXPECT_EQ(png.width, bmp.width);
        EXPECT_TRUE(png.pixels == bmp.pixels);
        sizes.push_back(std::filesystem::file_size(folder.Path("out.png")));
    }
    // The stored pixels take at least 3 bytes each, and the filter byte of a row and the chunk
    // framing come on top, so the file has to be larger than the bare pixels.
    EXPECT_GT(sizes[1], bmp.pixels.size() * 3) << "level 0 stores the pixels";
    EXPECT_LT(sizes[2], sizes[0]) << "level 9 packs them tighter than the default";
}

// '-' writes the same bytes to standard output as to a file, and nothing else.
TEST(ZarnmapRender, DashWritesThePictureToStandardOutput) {
    TempFolder folder;
    WriteFixtureTiles(folder);
    WriteFixtureMap(folder);
    for (const char* format : {"bmp", "png"}) {
        SCOPED_TRACE(format);
        const std::string name = std::string("out.") + format;
        ASSERT_EQ(RunZarnmapIn(folder.Path(), {"render", "tiles.td", "map.map", name}).status, 0);
        // A dash has no extension to tell BMP from PNG, so --format names the kind of picture.
        const ZarnmapResult result = RunZarnmapIn(folder.Path(), {"render", "--format", format, "tiles.td", "map.map", "-"});
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
        EXPECT_TRUE(result.out == ReadText(folder.Path(name)));
        // The dash must not have been taken for the name of a file.
        EXPECT_FALSE(FileExists(folder.Path("-")));
    }
}

// The old 16-bit surface held at most 362 x 362 cells; a picture is no longer held whole.
TEST(ZarnmapRender, MapsPastOneSurfaceRender) {
    TempFolder folder;
    WriteFixtureTiles(folder);
    // One cell more than 362 on both sides. The picture is 11616 x 11616 = 134931456 pixels,
    // within the limit passed below.
    WriteMap(folder.Path("wide.map"), 363, 363, std::vector<cMapCell>(363 * 363, {65535, 0}));
    const ZarnmapResult result =
        RunZarnmapIn(folder.Path(), {"render", "--max-pixels", "200000000", "tiles.td", "wide.map", "out.png"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::uint8_t> bytes = ReadBytes(folder.Path("out.png"));
    // The signature takes 8 bytes and the IHDR chunk 25. The check also keeps the reads below, up
    // to offset 23 and back from the end, inside the vector.
    ASSERT_GT(bytes.size(), 33u);
    // PNG stores its numbers with the highest byte first. The first byte is widened to unsigned
    // before the shift by 24, which could otherwise reach the sign bit of an int.
    const auto bigEndian = [&](std::size_t at) {
        return std::uint32_t(bytes[at]) << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
    };
    EXPECT_EQ(bigEndian(16), 363u * 32);  // IHDR width
    EXPECT_EQ(bigEndian(20), 363u * 32);  // IHDR height
    // A PNG ends with the type of its last chunk and a 4-byte checksum, so finding IEND here shows
    // that the file was written to its end.
    EXPECT_EQ(std::string(bytes.end() - 8, bytes.end() - 4), "IEND");
}

// A descriptor whose pictures yield no tile loads in the editor; every cell is then black.
TEST(ZarnmapRender, TileSetWithoutTilesGivesABlackPicture) {
    TempFolder folder;
    WriteFixtureTiles(folder);
    WriteFixtureMap(folder);
    WriteText(folder.Path("small.td"), "PictureCount = 1\nPicture[0] = c.bmp\n");
    const ZarnmapResult result = RunZarnmapIn(folder.Path(), {"render", "small.td", "map.map", "out.bmp"});
    ASSERT_EQ(result.status, 0) << result.err;
    Image image;
    ASSERT_TRUE(LoadImage(folder.Path("out.bmp"), image));
    // The size still comes from the map, 3 x 2 cells of 32 pixels, even though the tile set is
    // empty.
    EXPECT_EQ(image.pixels, std::vector<std::uint32_t>(96 * 64, 0));
}

TEST(ZarnmapRender, RefusesAPictureLargerThanTheLimit) {
    TempFolder folder;
    WriteFixtureTiles(folder);
    WriteFixtureMap(folder);  // 96 x 64 = 6144 pixels
    // 1024 x 1024 cells would make 32768 x 32768 = 1073741824 pixels, exactly the default limit;
    // one more column passes it.
    WriteMap(folder.Path("large.map"), 1025, 1024, std::vector<cMapCell>(1025 * 1024));  // 32800 x 32768
    // 38400 x 38400 is 1474560000 pixels, under the raised limit of 2000000000, but 3 bytes for
    // each make 4423680000, past what a 32-bit file size holds. So the BMP check refuses it, not
    // the pixel limit.
    WriteMap(folder.Path("huge.map"), 1200, 1200, std::vector<cMapCell>(1200 * 1200));
    struct Case {
        std::vector<std::string> options;
        const char* map;
        int status;
        const char* lastLine;
    };
    // The first two cases show that the limit is inclusive, as 6144 pixels fail under 6143 and
    // pass under 6144. They also cover both ways to write the option, with a blank and with an
    // equals sign.
    const Case cases[] = {
        {{"--max-pixels", "6143"}, "map.map", 1,
         "zarnmap: map.map: the map picture would be 96 x 64 = 6144 pixels, more than the limit of 6143 "
         "(raise it with --max-pixels)"},
        {{"--max-pixels=6144"}, "map.map", 0, ""},
        {{}, "large.map", 1,
         "zarnmap: large.map: the map picture would be 32800 x 32768 = 1074790400 pixels, more than the limit of "
         "1073741824 (raise it with --max-pixels)"},
        // Raised past what a BMP file can hold, which a PNG file would.
        {{"--max-pixels", "2000000000"}, "huge.map", 1,
         "zarnmap: huge.map: the 38400 x 38400 map picture is larger than a BMP file can hold (4 GiB); write a PNG "
         "picture instead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastLine);
        std::vector<std::string> arguments = {"render"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.insert(arguments.end(), {"tiles.td", c.map, "out.bmp"});
        // The case that succeeds leaves a picture behind, which would make the next refusal look
        // as if it had written one.
        std::remove(folder.Path("out.bmp").c_str());
        const ZarnmapResult result = RunZarnmapIn(folder.Path(), arguments);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.LastErrorLine(), c.lastLine);
        EXPECT_EQ(FileExists(folder.Path("out.bmp")), c.status == 0);
    }
}

TEST(ZarnmapRender, ReportsAnOutputThatCannotBeWritten) {
    TempFolder folder;
    WriteFixtureTiles(folder);
    WriteFixtureMap(folder);
    // The folder no/such is not there, so the output cannot be created; the message repeats the
    // path as it was given.
    const ZarnmapResult result = RunZarnmapIn(folder.Path(), {"render", "tiles.td", "map.map", "no/such/out.bmp"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "zarnmap: no/such/out.bmp: cannot be written: No such file or directory\n");
}

// A device that takes no bytes: the failure is reported, and the device is left in place.
TEST(ZarnmapRender, ReportsWritesThatFail) {
    TempFolder folder;
    WriteFixtureTiles(folder);
    WriteFixtureMap(folder);
    for (const char* name : {"full.bmp", "full.png"}) {
        SCOPED_TRACE(name);
        // Linux's /dev/full can be opened but fails writes with ENOSPC, so the error comes from
        // writing, not from opening.
        std::filesystem::create_symlink("/dev/full", folder.Path(name));
        const ZarnmapResult result = RunZarnmapIn(folder.Path(), {"render", "tiles.td", "map.map", name});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, std::string("zarnmap: ") + name + ": cannot be written: No space left on device\n");
        // is_symlink looks at the link itself and does not follow it, so this fails if the output
        // was removed or replaced by a regular file.
        EXPECT_TRUE(std::filesystem::is_symlink(folder.Path(name)));
    }
}

// A file that stops growing part way (here at the process's file size limit) is reported and
// removed, not left behind as a picture cut short.
TEST(ZarnmapRender, AHalfWrittenPictureIsRemoved) {
    TempFolder folder;
    WriteFixtureTiles(folder);
    std::vector<cMapCell> cells;
    // 64 x 64 cells make a picture of 2048 x 2048 pixels, 12582966 bytes as a BMP, far past the
    // limit of 16384 set below.
    for (int i = 0; i < 64 * 64; ++i) cells.push_back({static_cast<std::uint16_t>(i * 7 % 4), 0});
    WriteMap(folder.Path("big.map"), 64, 64, cells);
    rlimit previous;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // A write past the limit raises SIGXFSZ, which by default ends the process. An ignored signal
    // stays ignored across exec, so in zarnmap the write fails with EFBIG instead and can be
    // reported.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = previous;
    // Only the soft limit is lowered; the hard one stays, so the old value can be set again
    // afterwards without privileges.
    limit.rlim_cur = 16384;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    for (const char* name : {"big.bmp", "big.png"}) {
        SCOPED_TRACE(name);
        // The child inherits the limit from this process. The checks in this loop are EXPECTs, so
        // a failed one does not return before the limit and the handler are put back.
        const ZarnmapResult result = RunZarnmapIn(folder.Path(), {"render", "tiles.td", "big.map", name});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, std::string("zarnmap: ") + name + ": cannot be written: File too large\n");
        EXPECT_FALSE(FileExists(folder.Path(name)));
    }
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);
}

// The headers of the largest picture the editor's maps make: its file is past 2 GiB.
TEST(ZarnmapRender, BmpHeadersHoldTheLargestMapsPicture) {
    const auto headers = BmpHeaders(32768, 32768, 24);
    const std::vector<std::uint8_t> bytes(headers.begin(), headers.end());
    // The sum is 3221225526, more than a signed 32-bit number holds but less than 4 GiB, hence the
    // unsigned arithmetic.
    EXPECT_EQ(LittleEndian(bytes, 2, 4), 54u + 32768u * 32768u * 3u);
    EXPECT_EQ(LittleEndian(bytes, 18, 4), 32768u);
    EXPECT_EQ(LittleEndian(bytes, 22, 4), 32768u);
    EXPECT_TRUE(BmpHolds(32768, 32768, 24));
    // The widest square that fits. A row of 37837 pixels is 113511 bytes, padded to 113512, and
    // the file 4294953598 bytes, just below 4294967296. With 37838 the padded row is 113516 bytes
    // and the pixels alone take 4295218408.
    EXPECT_TRUE(BmpHolds(37837, 37837, 24));
    EXPECT_FALSE(BmpHolds(37838, 37838, 24));
}

}  // namespace
