// Files for the zarnmap tests: a private folder, map files, 24-bit bitmap files, reading a
// bitmap back through the layer's loader, and a small tile set whose colours survive the
// display's 5-6-5 pixels unchanged.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Tool/map/cMapCell.h"
#include "support/TestFiles.h"

using test_support::ReadBytes;
using test_support::ReadText;
using test_support::TempFolder;
using test_support::WriteBytes;

void WriteText(const std::string& path, const std::string& text);
bool FileExists(const std::string& path);
// The bytes in base64, without line breaks.
std::string Base64(const std::vector<std::uint8_t>& bytes);

// The .map file of a width x height map with the cells given row by row.
void WriteMap(const std::string& path, int width, int height, const std::vector<cMapCell>& cells);

// A bottom-up 24-bit bitmap file; `colour` gives 0x00RRGGBB for each pixel.
void WriteBmp24(const std::string& path, int width, int height, const std::function<std::uint32_t(int, int)>& colour);

// A bitmap file read back through LoadImageA, as 0x00RRGGBB pixels, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
bool LoadImage(const std::string& path, Image& image);

// A colour as a 5-6-5 pixel holds it: each channel cut to its top bits, then widened again by
// bit replication.
std::uint32_t Through565(std::uint32_t rgb);

// The fixture tile set, written into a folder as tiles.td with its pictures:
//   picture 0: a.bmp, 64 x 32, tiles 0 and 1;
//   picture 1: "sheets/b.bmp" (quoted in the descriptor), 32 x 80, tiles 2 and 3 (its last
//              16 rows belong to no tile);
//   picture 2: c.bmp, 16 x 16, no tile.
constexpr int kFixtureTileCount = 4;
void WriteFixtureTiles(const TempFolder& folder);
// Pixel (u, v) of fixture tile t, a colour that 5-6-5 pixels hold exactly.
std::uint32_t FixtureTilePixel(int tile, int u, int v);

// The fixture map, map.map: 3 x 2 cells naming tiles 0, 1, 2 / 3, 4, 65535 (the last two name
// no tile of the fixture set), extras 0, 0, 5 / 0, 0, 1.
constexpr int kFixtureMapWidth = 3;
constexpr int kFixtureMapHeight = 2;
std::vector<cMapCell> FixtureCells();
void WriteFixtureMap(const TempFolder& folder);
