#include "views/ZoomedMapDraw.h"

#include "Tool/graphics/cDisplay.h"
#include "Tool/map/cTileMap.h"
#include "Tool/tiles/cScaledTiles.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// One row of pixels of consecutive cells: each cell's tile row, at `rowOffset` bytes into its
// tile, written `repeat` times per pixel (1 below and at 100 %).
struct sCellRow {
    const BYTE* const* tiles;
    std::size_t rowOffset;
    int pixelBytes;
    int repeat;
    int sourceSide;  // pixels of a tile row
};

// A fixed size lets the compiler make each cell's copy a few moves. The row's fields are read
// once: the bytes written could otherwise alias them and have them read again for every cell.
template <std::size_t Bytes>
void CopyCells(BYTE* out, const sCellRow& row, int count) {
    const BYTE* const* tiles = row.tiles;
    const std::size_t offset = row.rowOffset;
    for (int i = 0; i < count; ++i, out += Bytes) std::memcpy(out, tiles[i] + offset, Bytes);
}

// Each tile pixel `Repeat` times; a fixed count lets the compiler write them in one move.
template <class Pixel, int Repeat>
void ExpandCells(BYTE* out, const sCellRow& row, int count) {
    const BYTE* const* tiles = row.tiles;
    const std::size_t offset = row.rowOffset;
    const int side = row.sourceSide;
    Pixel* to = reinterpret_cast<Pixel*>(out);
    for (int i = 0; i < count; ++i) {
        const Pixel* from = reinterpret_cast<const Pixel*>(tiles[i] + offset);
        for (int x = 0; x < side; ++x, to += Repeat)
            for (int r = 0; r < Repeat; ++r) to[r] = from[x];
    }
}

template <class Pixel>
void ExpandCells(BYTE* out, const sCellRow& row, int count) {
    if (row.repeat == 2) return ExpandCells<Pixel, 2>(out, row, count);
    if (row.repeat == 4) return ExpandCells<Pixel, 4>(out, row, count);
    Pixel* to = reinterpret_cast<Pixel*>(out);
    for (int i = 0; i < count; ++i) {
        const Pixel* from = reinterpret_cast<const Pixel*>(row.tiles[i] + row.rowOffset);
        for (int x = 0; x < row.sourceSide; ++x, to += row.repeat) std::fill_n(to, row.repeat, from[x]);
    }
}

void WriteCells(BYTE* out, const sCellRow& row, int count) {
    if (row.repeat > 1) {
        if (row.pixelBytes == 1) return ExpandCells<std::uint8_t>(out, row, count);
        if (row.pixelBytes == 2) return ExpandCells<std::uint16_t>(out, row, count);
        return ExpandCells<std::uint32_t>(out, row, count);
    }
    switch (static_cast<std::size_t>(row.sourceSide) * row.pixelBytes) {
    case 1: return CopyCells<1>(out, row, count);
    case 2: return CopyCells<2>(out, row, count);
    case 4: return CopyCells<4>(out, row, count);
    case 8: return CopyCells<8>(out, row, count);
    case 16: return CopyCells<16>(out, row, count);
    case 32: return CopyCells<32>(out, row, count);
    case 64: return CopyCells<64>(out, row, count);
    case 128: return CopyCells<128>(out, row, count);
    default:
        for (int i = 0; i < count; ++i)
            std::memcpy(out + static_cast<std::size_t>(i) * row.sourceSide * row.pixelBytes,
                        row.tiles[i] + row.rowOffset, static_cast<std::size_t>(row.sourceSide) * row.pixelBytes);
    }
}

// The client columns from `left` to `right` (exclusive) of one row, the first of them in the
// cell at `first`: whole cells are written in place, a cut cell at either end through `cut`.
void WriteRow(BYTE* out, const sCellRow& row, int cell, int left, int right, std::vector<BYTE>& cut) {
    const int first = left / cell;
    const int last = (right - 1) / cell;
    const std::size_t pixel = static_cast<std::size_t>(row.pixelBytes);
    auto writeCut = [&](int k, BYTE* at) {
        const int start = (first + k) * cell;
        const int from = std::max(left, start), to = std::min(right, start + cell);
        sCellRow one = row;
        one.tiles = row.tiles + k;
        WriteCells(cut.data(), one, 1);
        std::memcpy(at, cut.data() + (from - start) * pixel, (to - from) * pixel);
        return at + (to - from) * pixel;
    };
    const bool cutHead = left % cell != 0, cutTail = right % cell != 0;
    if (first == last && (cutHead || cutTail)) {
        writeCut(0, out);
        return;
    }
    int k = 0;
    if (cutHead) out = writeCut(k++, out);
    const int whole = last - first + 1 - k - (cutTail ? 1 : 0);
    sCellRow run = row;
    run.tiles = row.tiles + k;
    WriteCells(out, run, whole);
    out += static_cast<std::size_t>(whole) * cell * pixel;
    if (cutTail) writeCut(last - first, out);
}

// The tiles of the cells of map row `row` from `column` on, black outside the map.
void RowTiles(cTileMap& map, const cScaledTiles& tiles, int side, int row, int column, std::vector<const BYTE*>& out) {
    const BYTE* black = tiles.GetBlack();
    std::fill(out.begin(), out.end(), black);
    if (row < 0 || row >= map.GetHeight()) return;
    const BYTE* level = tiles.GetLevel(side);
    const std::size_t tileBytes = static_cast<std::size_t>(side) * side * tiles.GetPixelBytes();
    const int count = tiles.GetCount();
    const int first = std::max(0, -column);
    const int last = std::min(static_cast<int>(out.size()), map.GetWidth() - column);
    const cMapCell* cells = map.CellAt(row, 0) + column;
    for (int k = first; k < last; ++k) {
        const int index = cells[k].tileIndex;
        out[static_cast<std::size_t>(k)] = index < count ? level + tileBytes * static_cast<std::size_t>(index) : black;
    }
}

// Cells of two or four pixels on a 16-bit display, a whole row of cells at once straight from
// the map's cells: a tile's rows lie together, so every line of the row is written in one pass
// and no list of the row's tiles is made. The row is `pixels` wide; the cells from `inside` on
// lie outside the map.
template <int Side>
void WriteSmallCellRow(BYTE* out, int pitch, const cMapCell* cells, int inside, int pixels, const cScaledTiles& tiles) {
    constexpr std::size_t rowBytes = Side * sizeof(std::uint16_t), tileBytes = rowBytes * Side;
    const BYTE* level = tiles.GetLevel(Side);
    const BYTE* black = tiles.GetBlack();
    const int tileCount = tiles.GetCount();
    auto tileOf = [&](int k) {
        const int index = cells[k].tileIndex;
        return index < tileCount ? level + tileBytes * static_cast<std::size_t>(index) : black;
    };
    const int whole = std::min(inside, pixels / Side);
    for (int k = 0; k < whole; ++k, out += rowBytes) {
        const BYTE* tile = tileOf(k);
        for (int line = 0; line < Side; ++line) std::memcpy(out + line * pitch, tile + line * rowBytes, rowBytes);
    }
    // A cut cell at the right end, and black past the map.
    const std::size_t rest = static_cast<std::size_t>(pixels - whole * Side) * sizeof(std::uint16_t);
    const BYTE* cut = whole < inside ? tileOf(whole) : black;
    for (int line = 0; line < Side; ++line) {
        const std::size_t cutBytes = whole < inside ? std::min(rest, rowBytes) : 0;
        std::memcpy(out + line * pitch, cut + line * rowBytes, cutBytes);
        std::memset(out + line * pitch + cutBytes, 0, rest - cutBytes);
    }
}

}  // namespace

bool DrawZoomedMap(cTileMap& map, cScaledTiles& tiles, const sMapPlacement& place, const cRect& damaged) {
    const int tileSide = map.GetTileSet().GetTileWidth();
    const int side = std::min(place.cell, tileSide);
    if (!tiles.Prepare(map.GetTileSet(), side)) return false;
    cPicture& backBuffer = g_Display.GetBackBuffer();
    cRect area = damaged;
    cRect bounds;
    bounds.Set(0, 0, backBuffer.GetWidth(), backBuffer.GetHeight());
    if (!bounds.Clip(area)) return true;
    BYTE* bits = static_cast<BYTE*>(backBuffer.Lock(&area, DDLOCK_WAIT));
    if (!bits) return false;
    const int pitch = backBuffer.GetPitch();
    const int pixelBytes = tiles.GetPixelBytes();
    const std::size_t rowBytes = static_cast<std::size_t>(area.Width()) * pixelBytes;
    const int left = area.left - place.screen.left, right = area.right - place.screen.left;
    const int firstColumn = left / place.cell;
    std::vector<const BYTE*> rowTiles(static_cast<std::size_t>((right - 1) / place.cell - firstColumn + 1));
    std::vector<BYTE> cut(static_cast<std::size_t>(place.cell) * pixelBytes);
    const int repeat = place.cell / side;
    sCellRow cellRow = {rowTiles.data(), 0, pixelBytes, repeat, side};
    const bool smallCells = repeat == 1 && pixelBytes == 2 && (side == 2 || side == 4) && left % side == 0;
    int tilesRow = -1, drawnRow = -1, drawnLine = -1;
    for (int y = area.top; y < area.bottom; ++y) {
        BYTE* out = bits + static_cast<std::ptrdiff_t>(y - area.top) * pitch;
        const int clientY = y - place.screen.top;
        const int row = place.posV + clientY / place.cell;
        const int line = clientY % place.cell / repeat;
        if (smallCells && line == 0 && row < map.GetHeight() && y + side <= area.bottom) {
            const int column = place.posH + firstColumn;
            const int inside = std::clamp(map.GetWidth() - column, 0, (right - left + side - 1) / side);
            const cMapCell* cells = inside > 0 ? map.CellAt(row, column) : nullptr;
            (side == 2 ? WriteSmallCellRow<2> : WriteSmallCellRow<4>)(out, pitch, cells, inside, right - left, tiles);
            y += side - 1;
            drawnRow = -1;
            continue;
        }
        if (row == drawnRow && line == drawnLine) {
            std::memcpy(out, out - pitch, rowBytes);
            continue;
        }
        if (row != tilesRow) RowTiles(map, tiles, side, row, place.posH + firstColumn, rowTiles);
        tilesRow = row;
        cellRow.rowOffset = static_cast<std::size_t>(line) * side * pixelBytes;
        WriteRow(out, cellRow, place.cell, left, right, cut);
        drawnRow = row;
        drawnLine = line;
    }
    backBuffer.Unlock();
    return true;
}

bool WriteZoomedTile(cTileMap& map, cScaledTiles& tiles, int index, int cell, BYTE* bits, int pitch) {
    const int side = std::min(cell, map.GetTileSet().GetTileWidth());
    if (!tiles.Prepare(map.GetTileSet(), side)) return false;
    const BYTE* tile = tiles.GetTile(index, side);
    std::vector<BYTE> cut;
    const int repeat = cell / side;
    sCellRow cellRow = {&tile, 0, tiles.GetPixelBytes(), repeat, side};
    for (int y = 0; y < cell; ++y) {
        cellRow.rowOffset = static_cast<std::size_t>(y / repeat) * side * tiles.GetPixelBytes();
        WriteRow(bits + static_cast<std::ptrdiff_t>(y) * pitch, cellRow, cell, 0, cell, cut);
    }
    return true;
}
