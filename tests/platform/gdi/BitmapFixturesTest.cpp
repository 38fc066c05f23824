// A suite of bitmap files of every kind the loader meets, good, questionable and bad, made with
// the tests' bitmap builder: every good file decodes to its reference picture, every
// questionable one to the pixels the loader promises (skipped and missing pixels take colour
// table entry 0, indices beyond the table are black), every bad one fails. The decoded pixels
// never depend on what the allocator left in memory.
#include "support/BmpBuilder.h"
#include "support/TestFiles.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using test_support::BmpBuilder;
using test_support::Bytes;
using test_support::PixelRows;
using test_support::WriteTempFile;

// The reference picture: 7 x 5 (odd, so that rows end inside a byte and need padding), colour
// table indices into kColours.
constexpr int kWidth = 7;
constexpr int kHeight = 5;
const std::vector<std::uint32_t> kColours = {0x102131, 0xFF0000, 0x00FF00, 0x0000FF,
                                             0xFFFFFF, 0xFFFF00, 0x00FFFF, 0xFF00FF};

int IndexAt(int x, int y, int colours) { return (x + 2 * y) % colours; }
std::uint32_t ColourAt(int x, int y, int colours) { return kColours[IndexAt(x, y, colours)]; }

using Picture = std::vector<std::uint32_t>;  // 0x00RRGGBB, top row first

Picture Reference(int colours) {
    Picture picture;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) picture.push_back(ColourAt(x, y, colours));
    return picture;
}

// The file's pixels read back through a memory device context; empty when it does not load.
Picture Load(const std::string& path) {
    HANDLE bitmap = LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
    if (!bitmap) return {};
    BITMAP info{};
    GetObjectA(bitmap, sizeof(info), &info);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    Picture picture;
    for (int y = 0; y < info.bmHeight; ++y) {
        for (int x = 0; x < info.bmWidth; ++x) {
            const COLORREF c = GetPixel(dc, x, y);
            picture.push_back(GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c));
        }
    }
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return picture;
}

BmpBuilder Indexed(int bits, int colours, bool topDown = false) {
    BmpBuilder bmp;
    bmp.width = kWidth;
    bmp.height = topDown ? -kHeight : kHeight;
    bmp.bitCount = bits;
    bmp.palette.assign(kColours.begin(), kColours.begin() + colours);
    bmp.pixels = PixelRows(kWidth, kHeight, bits, topDown,
                           [colours](int x, int y) { return static_cast<std::uint32_t>(IndexAt(x, y, colours)); });
    return bmp;
}

BmpBuilder Direct(int bits, std::uint32_t (*encode)(std::uint32_t), std::vector<std::uint32_t> masks = {}) {
    BmpBuilder bmp;
    bmp.width = kWidth;
    bmp.height = kHeight;
    bmp.bitCount = bits;
    bmp.compression = masks.empty() ? 0 : 3;
    bmp.masks = masks;
    bmp.pixels = PixelRows(kWidth, kHeight, bits, false, [encode](int x, int y) { return encode(ColourAt(x, y, 8)); });
    return bmp;
}

std::uint32_t AsIs(std::uint32_t c) { return c; }
std::uint32_t As555(std::uint32_t c) { return (c >> 9 & 0x7C00) | (c >> 6 & 0x03E0) | (c >> 3 & 0x1F); }
std::uint32_t Swapped(std::uint32_t c) { return (c >> 16 & 0xFF) | (c & 0xFF00) | (c & 0xFF) << 16; }

// Run-length rows of the reference picture, bottom row first: runs of equal indices, an end
// of row after each row, an end of bitmap at the end.
BmpBuilder RunLength(int bits) {
    BmpBuilder bmp = Indexed(bits, 8);
    bmp.compression = bits == 8 ? 1 : 2;
    bmp.pixels.clear();
    for (int row = 0; row < kHeight; ++row) {
        const int y = kHeight - 1 - row;
        for (int x = 0; x < kWidth; x += bits == 8 ? 1 : 2) {
            const int first = IndexAt(x, y, 8);
            if (bits == 8 || x + 1 == kWidth)
                bmp.pixels.insert(bmp.pixels.end(), {1, std::uint8_t(bits == 8 ? first : first << 4)});
            else
                bmp.pixels.insert(bmp.pixels.end(), {2, std::uint8_t(first << 4 | IndexAt(x + 1, y, 8))});
        }
        bmp.pixels.insert(bmp.pixels.end(), {0, 0});
    }
    bmp.pixels.insert(bmp.pixels.end(), {0, 1});
    return bmp;
}

// A run-length bitmap as `bytes` give it, over the reference table, whose entry 0 is not
// black so that a skipped pixel shows, and whose every entry has a colour of its own, so that
// a pixel left to whatever the memory held shows too.
BmpBuilder RunLengthBytes(int bits, Bytes bytes) {
    BmpBuilder bmp = Indexed(bits, 8);
    bmp.compression = bits == 8 ? 1 : 2;
    for (std::uint32_t i = 8; i < (1u << bits); ++i) bmp.palette.push_back(i << 16 | (255 - i) << 8 | i / 2);
    bmp.pixels = std::move(bytes);
    return bmp;
}

// A picture of entry 0 with the given pixels (x, y, colour) set.
Picture Entry0With(std::initializer_list<std::array<std::uint32_t, 3>> set) {
    Picture picture(kWidth * kHeight, kColours[0]);
    for (const auto& [x, y, colour] : set) picture[y * kWidth + x] = colour;
    return picture;
}

struct Fixture {
    const char* name;
    BmpBuilder bmp;
    Picture expected;  // empty: the file must fail
    std::size_t patchAt = 0;  // when not 0, a 32-bit field of the file's headers set to `patch`
    std::uint32_t patch = 0;
};

// Header fields that a reader may ignore: the file's size, the pixel data's size, the density.
constexpr std::size_t kFileSizeField = 2;
constexpr std::size_t kImageSizeField = 34;
constexpr std::size_t kDensityField = 38;

void PrintTo(const Fixture& fixture, std::ostream* out) { *out << fixture.name; }

BmpBuilder WithHeader(BmpBuilder bmp, std::uint32_t headerSize) {
    bmp.headerSize = headerSize;
    return bmp;
}

BmpBuilder Patched(BmpBuilder bmp, void (*patch)(BmpBuilder&)) {
    patch(bmp);
    return bmp;
}

// A table that names fewer entries than the pixels use (the rest are black), as the header's
// colour count says.
BmpBuilder ShortTable() {
    BmpBuilder bmp = Indexed(8, 8);
    bmp.palette.resize(3);
    return bmp;
}

// The reference picture of `colours` colours where only the first `entries` are in the table.
Picture BlackBeyond(int colours, int entries) {
    Picture picture;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) picture.push_back(IndexAt(x, y, colours) < entries ? ColourAt(x, y, colours) : 0);
    return picture;
}

// The rows of RLE8 test pictures with skips, bottom row first (row 0 of the file is y = 4).
const Bytes kRle8Skips = {
    2, 1,  0, 2, 2, 1,  1, 3,  // y 4: 1 1 at x 0-1, move by (2, 1), so x 4 of y 3 gets 3
    0, 3, 4, 5, 6, 0,  0, 1,   // y 3 from x 5: literal 4 5 6 (6 past the row's end), end
};
const Picture kRle8SkipsPicture =
    Entry0With({{0, 4, kColours[1]}, {1, 4, kColours[1]}, {4, 3, kColours[3]}, {5, 3, kColours[4]}, {6, 3, kColours[5]}});

// RLE4: two pixels of 2/3, then the data just stop (no end of bitmap).
const Bytes kRle4EarlyEnd = {3, 0x23, 0, 2, 1, 1, 4, 0x45};
const Picture kRle4EarlyEndPicture = Entry0With(
    {{0, 4, kColours[2]}, {1, 4, kColours[3]}, {2, 4, kColours[2]}, {4, 3, kColours[4]}, {5, 3, kColours[5]},
     {6, 3, kColours[4]}});

// A run far past the row's end, a move past the row's end and a run there, a literal run cut
// off by the end of the data (no end of bitmap).
const Bytes kBadRunLengths = {255, 7, 0, 0, 0, 2, 200, 0, 2, 5, 0, 0, 0, 9, 1};
const Picture kBadRunLengthsPicture = [] {
    Picture picture = Entry0With({{0, 2, kColours[1]}});
    for (int x = 0; x < kWidth; ++x) picture[4 * kWidth + x] = kColours[7];
    return picture;
}();

// Indices 0 to 3 from a 2-colour table: 2 and 3 are black.
BmpBuilder BadIndex() {
    BmpBuilder bmp = Indexed(8, 4);
    bmp.palette.resize(2);
    return bmp;
}

class BitmapFixture : public ::testing::TestWithParam<Fixture> {};

TEST_P(BitmapFixture, DecodesToItsPictureOrFails) {
    const Fixture& fixture = GetParam();
    Bytes bytes = fixture.bmp.Bytes();
    for (int i = 0; fixture.patchAt && i < 4; ++i)
        bytes[fixture.patchAt + i] = static_cast<std::uint8_t>(fixture.patch >> (8 * i));
    const Picture loaded = Load(WriteTempFile(std::string(fixture.name) + ".bmp", bytes));
    EXPECT_EQ(loaded, fixture.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Good, BitmapFixture,
    ::testing::Values(Fixture{"pal1", Indexed(1, 2), Reference(2)}, Fixture{"pal4", Indexed(4, 8), Reference(8)},
                      Fixture{"pal8", Indexed(8, 8), Reference(8)},
                      Fixture{"pal8topdown", Indexed(8, 8, true), Reference(8)},
                      Fixture{"pal8os2", WithHeader(Indexed(8, 8), 12), Reference(8)},
                      Fixture{"pal8v5", WithHeader(Indexed(8, 8), 124), Reference(8)},
                      Fixture{"pal4rle", RunLength(4), Reference(8)}, Fixture{"pal8rle", RunLength(8), Reference(8)},
                      Fixture{"rgb24", Direct(24, AsIs), Reference(8)}, Fixture{"rgb32", Direct(32, AsIs), Reference(8)},
                      Fixture{"rgb32bf", Direct(32, Swapped, {0xFF, 0xFF00, 0xFF0000}), Reference(8)},
                      Fixture{"rgb16bits555", Direct(16, As555), Reference(8)}),
    [](const ::testing::TestParamInfo<Fixture>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Questionable, BitmapFixture,
    ::testing::Values(Fixture{"badfilesize", Indexed(8, 8), Reference(8), kFileSizeField, 0x7FFFFFFF},
                      Fixture{"badbitssize", Direct(24, AsIs), Reference(8), kImageSizeField, 1},
                      Fixture{"baddens", Indexed(8, 8), Reference(8), kDensityField, 0xFFFFFFFF},
                      Fixture{"pal8shorttable", ShortTable(), BlackBeyond(8, 3)},
                      Fixture{"pal8rleskips", RunLengthBytes(8, kRle8Skips), kRle8SkipsPicture},
                      Fixture{"pal4rleearlyend", RunLengthBytes(4, kRle4EarlyEnd), kRle4EarlyEndPicture},
                      Fixture{"badrle", RunLengthBytes(8, kBadRunLengths), kBadRunLengthsPicture},
                      Fixture{"pal8badindex", BadIndex(), BlackBeyond(4, 2)}),
    [](const ::testing::TestParamInfo<Fixture>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Bad, BitmapFixture,
    ::testing::Values(Fixture{"badbitcount", Patched(Indexed(8, 8), [](BmpBuilder& b) { b.bitCount = 7; }), {}},
                      Fixture{"badheadersize", WithHeader(Indexed(8, 8), 20), {}},
                      Fixture{"badwidth", Patched(Indexed(8, 8), [](BmpBuilder& b) { b.width = -7; }), {}},
                      Fixture{"shortfile", Patched(Indexed(8, 8), [](BmpBuilder& b) { b.pixels.resize(20); }), {}},
                      Fixture{"rletopdown", Patched(RunLength(8), [](BmpBuilder& b) { b.height = -kHeight; }), {}},
                      Fixture{"rle8on4bits", Patched(RunLength(4), [](BmpBuilder& b) { b.compression = 1; }), {}}),
    [](const ::testing::TestParamInfo<Fixture>& info) { return std::string(info.param.name); });

// The pixels of the run-length files that leave pixels out, as one line of text.
std::string QuestionablePixels() {
    std::string text;
    const Bytes* files[] = {&kRle8Skips, &kBadRunLengths};
    for (const Bytes* bytes : files)
        for (std::uint32_t pixel : Load(WriteTempFile("gaps.bmp", RunLengthBytes(8, *bytes).Bytes())))
            text += std::to_string(pixel) + ",";
    for (std::uint32_t pixel : Load(WriteTempFile("gaps4.bmp", RunLengthBytes(4, kRle4EarlyEnd).Bytes())))
        text += std::to_string(pixel) + ",";
    return text;
}

constexpr char kChildVariable[] = "ZARN_PRINT_QUESTIONABLE_PIXELS";

// This test again, in a child process whose fresh memory the C library's allocator or the
// address sanitizer's, whichever serves, fills with `fill`; the child prints the pixels.
std::string PixelsUnderFill(int fill) {
    const std::string value = std::to_string(fill);
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string command = std::string(kChildVariable) + "=1 MALLOC_PERTURB_=" + value + " ASAN_OPTIONS='" +
                                (asan ? std::string(asan) + ":" : "") + "malloc_fill_byte=" + value +
                                ":max_malloc_fill_size=1073741824' /proc/" + std::to_string(getpid()) +
                                "/exe --gtest_filter=BitmapAllocatorFill.SkippedPixelsAreTheSameWhateverTheAllocatorLeft";
    std::FILE* child = popen(command.c_str(), "r");
    if (!child) return {};
    std::string output;
    char line[4096];
    while (std::fgets(line, sizeof(line), child))
        if (std::string(line).rfind("pixels ", 0) == 0) output += line;
    pclose(child);
    return output;
}

TEST(BitmapAllocatorFill, SkippedPixelsAreTheSameWhateverTheAllocatorLeft) {
    if (std::getenv(kChildVariable)) {
        std::printf("pixels %s\n", QuestionablePixels().c_str());
        return;
    }
    const std::string under85 = PixelsUnderFill(85);
    EXPECT_EQ(under85, "pixels " + QuestionablePixels() + "\n");
    EXPECT_EQ(PixelsUnderFill(170), under85);
}

}  // namespace
