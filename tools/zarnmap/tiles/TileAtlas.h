// The tiles of a tile set in the tile bitmaps' own 8-bit channels, decoded through the layer's
// bitmap loader (LoadImageA, then GetDIBits at 32 bits), with the alpha of 32-bit bitmaps that
// have an alpha mask (BmpAlpha.h), and packed tile by tile: each tile's 32 rows of 32 pixels
// lie together in the picture format's pixels. For PNG a pixel is 4 bytes, red, green, blue
// and alpha as the bitmap holds them; for BMP it is 3 bytes, blue, green and red, opaque: the
// pixel drawn over the background. A background given for PNG makes it opaque the same way.
// After the last tile comes one of the background alone, which cells that name no tile show:
// transparent for PNG and black for BMP unless a background is given.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CommandArguments.h"
#include "TileDescriptor.h"
#include "Tool/tiles/cTileSet.h"

constexpr int kAtlasTileSide = cTileSet::TileSize;

class TileAtlas {
public:
    // False, with the reason in `problem`, when a sheet does not load or no longer has the size
    // the tile set found. `background` is 0x00RRGGBB.
    bool Build(const std::vector<TileSheet>& sheets, ImageFormat format, std::optional<std::uint32_t> background,
               std::string& problem);

    int Count() const { return m_Count; }
    int PixelBytes() const { return m_PixelBytes; }
    std::size_t RowBytes() const { return static_cast<std::size_t>(kAtlasTileSide) * m_PixelBytes; }
    // Row v of a tile; any index at or beyond Count() gives the background tile.
    const std::uint8_t* Row(unsigned tile, int v) const {
        const std::size_t index = tile < static_cast<unsigned>(m_Count) ? tile : m_Count;
        return m_Pixels.data() + (index * kAtlasTileSide + v) * RowBytes();
    }

private:
    bool AddSheet(const TileSheet& sheet, std::string& problem);
    // One pixel of 0x00RRGGBB and its alpha in the picture's format.
    void Pack(std::uint32_t rgb, std::uint8_t alpha, std::uint8_t* out) const;

    ImageFormat m_Format = ImageFormat::Bmp;
    std::optional<std::uint32_t> m_Background;
    int m_PixelBytes = 3;
    int m_Count = 0;
    std::vector<std::uint8_t> m_Pixels;
};
