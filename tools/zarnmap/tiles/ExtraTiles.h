// The tile set that tmx makes for the cells' extra values, so that Tiled shows and edits them
// in the layer of ExtraLayer.h (the tile set is named "extra" as well): one 32 x 32 tile for each distinct non-zero value the cells
// hold, in ascending order, 16 tiles a row, each showing its value in white digits on a black
// box. Around the box the picture holds the colour kExtraTransparent, which the tile set names
// as its image's transparent colour. Each tile carries its value as the int property "extra"
// (the mapping import reads back); a cell whose extra is 0 is empty in the layer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ExtraLayer.h"
#include "Tool/map/cTileMap.h"

constexpr int kExtraColumns = 16;
constexpr char kExtraTransparent[] = "ff00ff";

struct ExtraTiles {
    std::vector<std::uint16_t> values;  // tile k shows values[k]
    std::uint32_t firstId = 0;          // the tile set's first global id
    std::string imageSource;            // the picture's path as the TMX file names it

    int Columns() const;
    int PictureWidth() const;
    int PictureHeight() const;
};

// The distinct non-zero extra values of the map's cells, ascending.
std::vector<std::uint16_t> DistinctExtras(const cTileMap& map);

// The picture of the tiles as a PNG file at `path`. False, with one line in `problem`, when it
// cannot be written; a file left half-written is removed.
bool WriteExtraPicture(const std::string& path, const ExtraTiles& tiles, std::string& problem);
