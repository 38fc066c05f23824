// The palette of 32 x 32 tiles that map cells name by index: the source pictures a tile
// descriptor (.td) lists, and the tiles cut from them, numbered over all pictures.
#pragma once

#include "Tool/cPictureSet.h"

class cTileSet {
public:
    static constexpr int TileSize = 32;  // the side of every tile, in pixels

    cTileSet();
    virtual ~cTileSet();
    cTileSet(const cTileSet&) = delete;
    cTileSet& operator=(const cTileSet&) = delete;

    // Replaces the tile set by the one the descriptor at `path` describes; on failure the
    // tile set stays as it was.
    bool Load(const char* path);
    void Release();

    int GetCount() const { return m_TileCount; }
    // The tile, or null for an index outside 0 to count - 1.
    cPicture* GetTile(int index);
    int GetTileWidth() const { return m_TileWidth; }
    int GetTileHeight() const { return m_TileHeight; }

private:
    // Steps through the descriptor's lines, building the picture list it describes.
    static bool ReadDescriptor(const char* path, cPictureSet& pictures, int& pictureCount);
    void ReleaseTiles();

    cPictureSet m_Pictures;
    int m_PictureCount;
    int m_TileCount;
    cPicture* m_pTiles;
    int m_TileWidth;
    int m_TileHeight;
};
