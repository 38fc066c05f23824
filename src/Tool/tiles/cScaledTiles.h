// A tile set's tiles at the smaller sides a zoomed-out view draws them at: half, a quarter and
// so on of their own side, down to one pixel, each pixel the average of the square of tile
// pixels it covers (a box filter). The tiles' own pixels are gathered here too, as the source
// of the smaller sides and of views that draw tiles larger than they are. All are kept in the
// display's pixel format, one block a side, tile after tile, row after row. A side is made the
// first time it is asked for and kept until the tile set changes, so that no paint makes one.
#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

class cTileSet;

class cScaledTiles {
public:
    cScaledTiles();

    // Makes the tiles of `tileSet` ready at `side` pixels (the tiles' own side divided by a
    // power of two), dropping what was made from another tile set or an earlier load of this
    // one. False when the tile set has no tiles or its pixels are not whole bytes (1, 2 or 4).
    bool Prepare(cTileSet& tileSet, int side);

    // The pixels of tile `index` at a prepared side, rows of `side` pixels one after another;
    // black for an index that names no tile.
    const BYTE* GetTile(int index, int side) const;
    // The tiles of a prepared side one after another, `side` × `side` pixels each, for a
    // lookup of many tiles: tile `index` (0 to GetCount() - 1) starts `index` tiles in.
    const BYTE* GetLevel(int side) const;
    const BYTE* GetBlack() const { return m_Black.data(); }
    int GetCount() const { return m_Count; }
    int GetPixelBytes() const { return m_PixelBytes; }
    // The bytes all sides made so far take.
    std::size_t GetBytes() const;

private:
    // The block of one side, by how many times the tiles' own side was halved.
    std::vector<BYTE>& Level(int side);
    bool GatherOwnPixels(cTileSet& tileSet);
    void MakeLevel(int side);

    const cTileSet* m_pTileSet;
    int m_Generation;
    int m_Count;
    int m_TileSide;
    int m_PixelBytes;
    DWORD m_Masks[3];  // red, green and blue; none for a palette's indices
    std::vector<std::vector<BYTE>> m_Levels;
    std::vector<BYTE> m_Black;
};
