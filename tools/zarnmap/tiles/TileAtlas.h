// The tiles of a tile set in the tile bitmaps' own 8-bit channels, decoded through the layer's
// bitmap loader (LoadImageA, then GetDIBits at 32 bits) and packed tile by tile: each tile's 32
// rows of 32 pixels, 3 bytes a pixel in the byte order of the picture format, lie together.
// After the last tile comes a black one, which cells that name no tile show.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CommandArguments.h"
#include "TileDescriptor.h"
#include "Tool/tiles/cTileSet.h"

constexpr int kAtlasTileSide = cTileSet::TileSize;
constexpr int kAtlasRowBytes = kAtlasTileSide * 3;

class TileAtlas {
public:
    // False, with the reason in `problem`, when a sheet does not load or no longer has the size
    // the tile set found.
    bool Build(const std::vector<TileSheet>& sheets, ImageFormat format, std::string& problem);

    int Count() const { return m_Count; }
    // Row v of a tile; any index at or beyond Count() gives the black tile.
    const std::uint8_t* Row(unsigned tile, int v) const {
        const std::size_t index = tile < static_cast<unsigned>(m_Count) ? tile : m_Count;
        return m_Pixels.data() + (index * kAtlasTileSide + v) * kAtlasRowBytes;
    }

private:
    bool AddSheet(const TileSheet& sheet, bool redFirst, std::string& problem);

    int m_Count = 0;
    std::vector<std::uint8_t> m_Pixels;
};
