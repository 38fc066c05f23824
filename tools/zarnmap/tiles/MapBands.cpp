/*
 * Draws a map in bands of pixel rows and hands each to the sink, so that the whole picture is
 * never held at once. The one buffer is reused, so a sink must be done with the rows when it
 * returns.
 */
#include "MapBands.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Pixel row y of the picture: row y mod 32 of the tile of every cell in cell row y div 32.
void DrawRow(const cTileMap& map, const TileAtlas& atlas, int y, std::uint8_t* out) {
    const cMapCell* cell = map.CellAt(y / kAtlasTileSide, 0);
    const int v = y % kAtlasTileSide;
    const std::size_t tileRow = atlas.RowBytes();
    for (int column = 0; column < map.GetWidth(); ++column, out += tileRow)
        std::memcpy(out, atlas.Row(cell[column].tileIndex, v), tileRow);
}

}  // namespace

bool DrawMapBands(const cTileMap& map, const TileAtlas& atlas, bool bottomUp, const BandSink& sink) {
    const std::size_t rowBytes = static_cast<std::size_t>(map.GetWidth()) * atlas.RowBytes();
    const int height = map.GetHeight() * kAtlasTileSide;
    // At least one row, even when a row alone exceeds kBandBytes, and no more than the picture
    // has.
    const int bandRows = static_cast<int>(std::clamp<std::size_t>(kBandBytes / rowBytes, 1, height));
    std::vector<std::uint8_t> band(rowBytes * bandRows);
    for (int done = 0; done < height;) {
        const int rows = std::min(bandRows, height - done);
        for (int i = 0; i < rows; ++i) {
            // With a height of 64, bottom-up starts at y = 63: cell row 1, tile row 31.
            const int y = bottomUp ? height - 1 - (done + i) : done + i;
            DrawRow(map, atlas, y, band.data() + rowBytes * i);
        }
        if (!sink(band.data(), rows)) return false;
        done += rows;
    }
    return true;
}
