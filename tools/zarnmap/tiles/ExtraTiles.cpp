/*
 * Finds the extra values a map uses and draws one numbered tile for each into a PNG.
 * DistinctExtras gives the sorted values, whose positions become the tile numbers;
 * WriteExtraPicture then draws and writes one row of tiles at a time, so a single row buffer is
 * enough for a picture of any height. The size methods and the drawing share the same column rule
 * and must change together.
 */
#include "ExtraTiles.h"

#include <algorithm>
#include <array>

#include "OutputStream.h"
#include "PngStream.h"
#include "RenderOutput.h"
#include "Tool/tiles/cTileSet.h"

namespace {

constexpr int kTileSide = cTileSet::TileSize;
constexpr int kPixelBytes = 3;
// Room between the digits' box and the tile's edge, and between the digits and the box's edge.
constexpr int kEdge = 2;

// Has to stay the colour that kExtraTransparent spells in hexadecimal, or the background would no
// longer be transparent.
constexpr std::array<std::uint8_t, 3> kTransparent = {0xFF, 0x00, 0xFF};
constexpr std::array<std::uint8_t, 3> kBox = {0x00, 0x00, 0x00};
constexpr std::array<std::uint8_t, 3> kDigit = {0xFF, 0xFF, 0xFF};

// Digits 3 pixels wide and 5 high, a row a number: bit 2 is the left pixel.
constexpr int kGlyphWidth = 3;
constexpr int kGlyphHeight = 5;
// The 7 is a full bar (7 is binary 111) above four rows with only the right pixel (1 is 001).
constexpr std::uint8_t kGlyphs[10][kGlyphHeight] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

// One tile's pixels, 32 rows of 32, RGB.
using TilePixels = std::array<std::uint8_t, kTileSide * kTileSide * kPixelBytes>;

// Nothing is clipped: the rectangle must lie inside the tile.
void Paint(TilePixels& tile, int x, int y, int width, int height, const std::array<std::uint8_t, 3>& colour) {
    for (int v = y; v < y + height; ++v) {
        for (int u = x; u < x + width; ++u)
            std::copy(colour.begin(), colour.end(), tile.begin() + (v * kTileSide + u) * kPixelBytes);
    }
}

// The value in digits as large as fit, a blank pixel column between digits, centred on a box.
TilePixels DrawValue(std::uint16_t value) {
    const std::string digits = std::to_string(value);
    const int count = static_cast<int>(digits.size());
    const int room = kTileSide - 4 * kEdge;
    // The room is 24 pixels. The value 7 gets min(24 / 3, 24 / 5) = 4, so a digit of 12 x 20;
    // 65535 needs 5 * 4 - 1 = 19 columns and gets 1. Five digits are the most a 16-bit value has,
    // so the scale never falls to 0.
    const int scale = std::min(room / (count * (kGlyphWidth + 1) - 1), room / kGlyphHeight);
    const int width = (count * (kGlyphWidth + 1) - 1) * scale;
    const int height = kGlyphHeight * scale;
    const int left = (kTileSide - width) / 2;
    const int top = (kTileSide - height) / 2;
    TilePixels tile;
    // Background, box and digits go in this order because each paints over the one before.
    Paint(tile, 0, 0, kTileSide, kTileSide, kTransparent);
    Paint(tile, left - kEdge, top - kEdge, width + 2 * kEdge, height + 2 * kEdge, kBox);
    for (int k = 0; k < count; ++k) {
        const std::uint8_t* glyph = kGlyphs[digits[k] - '0'];
        const int x = left + k * (kGlyphWidth + 1) * scale;
        for (int row = 0; row < kGlyphHeight; ++row) {
            for (int column = 0; column < kGlyphWidth; ++column) {
                if (glyph[row] >> (kGlyphWidth - 1 - column) & 1)
                    Paint(tile, x + column * scale, top + row * scale, scale, scale, kDigit);
            }
        }
    }
    return tile;
}

// The picture's rows from `first` on, one row of tiles: 32 pixel rows.
void DrawTileRow(const ExtraTiles& tiles, std::size_t first, std::vector<std::uint8_t>& rows) {
    const std::size_t rowBytes = static_cast<std::size_t>(tiles.PictureWidth()) * kPixelBytes;
    TilePixels empty;
    Paint(empty, 0, 0, kTileSide, kTileSide, kTransparent);
    for (int column = 0; column < tiles.Columns(); ++column) {
        const std::size_t k = first + column;
        // Places after the last value are filled too, as the row buffer still holds the previous
        // row's tiles.
        const TilePixels tile = k < tiles.values.size() ? DrawValue(tiles.values[k]) : empty;
        for (int v = 0; v < kTileSide; ++v)
            std::copy_n(tile.begin() + v * kTileSide * kPixelBytes, kTileSide * kPixelBytes,
                        rows.begin() + v * rowBytes + column * kTileSide * kPixelBytes);
    }
}

}  // namespace

int ExtraTiles::Columns() const { return static_cast<int>(std::min<std::size_t>(values.size(), kExtraColumns)); }

int ExtraTiles::PictureWidth() const { return Columns() * kTileSide; }

// Rounded up to whole rows: 20 values take 16 columns and 2 rows, a picture of 512 x 64.
int ExtraTiles::PictureHeight() const {
    return static_cast<int>((values.size() + kExtraColumns - 1) / kExtraColumns) * kTileSide;
}

std::vector<std::uint16_t> DistinctExtras(const cTileMap& map) {
    std::vector<bool> held(UINT16_MAX + 1);
    const cMapCell* cells = map.CellAt(0, 0);
    const long long count = static_cast<long long>(map.GetWidth()) * map.GetHeight();
    // Walks the whole map from its first cell, which relies on the rows lying one after another in
    // memory.
    for (long long i = 0; i < count; ++i) held[cells[i].extra] = true;
    std::vector<std::uint16_t> values;
    // Starts at 1 to leave out the value 0; the counter is an int because a 16-bit one would wrap
    // at 65535 and never end the loop.
    for (int value = 1; value <= UINT16_MAX; ++value) {
        if (held[value]) values.push_back(static_cast<std::uint16_t>(value));
    }
    return values;
}

bool WriteExtraPicture(const std::string& path, const ExtraTiles& tiles, std::string& problem) {
    OutputStream out;
    if (!out.Open(path, problem)) return false;
    PngStream png(out, kDefaultPngLevel);
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(tiles.PictureWidth()) * kTileSide * kPixelBytes);
    bool drawn = png.Begin(tiles.PictureWidth(), tiles.PictureHeight());
    for (std::size_t first = 0; drawn && first < tiles.values.size(); first += kExtraColumns) {
        DrawTileRow(tiles, first, rows);
        drawn = png.WriteRows(rows.data(), kTileSide);
    }
    drawn = drawn && png.Finish();
    // The line is taken from the PNG stream before the file is abandoned and closed.
    if (!drawn) {
        problem = path + ": " + png.Problem();
        out.Abandon();
    }
    std::string writeProblem;
    // Closing comes last on both paths; its own failure replaces an earlier line, and a failed
    // drawing still gives false after a successful close.
    if (out.Close(writeProblem)) return drawn;
    problem = writeProblem;
    return false;
}
