// A Tiled TMX map read through expat within the bounds of XmlFile.h, as far as import takes
// it: an orthogonal map of 1 to 1024 cells a side (the editor's sizes) with 32 x 32 tiles, its
// tile sets (embedded or in .tsx files) and the global tile ids of its first tile layer and of a
// second one named "extra", which holds the cells' extra values (ExtraLayer.h). Anything else
// it is refused for while reading, with one line saying what.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A tile of a tile set that carries an extra value.
struct TileExtra {
    std::uint32_t tile;  // the tile's id in its tile set
    std::uint16_t value;
};

struct TmxTileSet {
    std::string name;          // as a line quotes it (Excerpt): it serves for nothing else
    std::uint32_t firstId = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    int margin = 0;
    int spacing = 0;
    int columns = -1;          // -1 when the file does not say
    std::string imageSource;   // as the file writes it; empty for a tile set without one image
    std::string image;         // that path as found from the current directory
    std::vector<TileExtra> extras;  // in the file's order; a tile set of extra values when not empty
};

struct TmxMap {
    int width = 0;
    int height = 0;
    std::vector<TmxTileSet> tileSets;
    std::vector<std::uint32_t> ids;       // width x height global tile ids, row by row
    std::vector<std::uint32_t> extraIds;  // the same for the layer "extra"; empty without one
};

// False, with one line in `problem` (without the file's name), when the file is not a TMX map
// import takes.
bool ReadTmx(const std::string& path, TmxMap& map, std::string& problem);
