// The palette of 32 x 32 tiles that map cells name by index: the source pictures a tile
// descriptor (.td) lists, and the tiles cut from them, numbered over all pictures.
#pragma once

#include "Tool/tiles/cPictureSet.h"

#include <functional>
#include <string>

class cTileSet {
public:
    static constexpr int TileSize = 32;  // the side of every tile, in pixels
    // The most memory the pictures of one tile set may take, decoded at 4 bytes a pixel: past
    // it a load fails, however small the files that name them.
    static constexpr long long MaxPixelBytes = 1LL << 30;

    cTileSet();
    virtual ~cTileSet();
    cTileSet(const cTileSet&) = delete;
    cTileSet& operator=(const cTileSet&) = delete;

    // Replaces the tile set by the one the descriptor at `path` describes; on failure the
    // tile set stays as it was.
    bool Load(const char* path);
    // Load that says why a descriptor is refused (LoadReasons.h). Only a regular file is read.
    bool Load(const char* path, std::string& reason);
    void Release();

    // The descriptor's commands in file order, as Load reads them: `count` for each
    // PictureCount line, `picture` for each Picture line whose index lies within the count
    // (lines numbered from 1). A step returns false, with the reason set, to fail the reading.
    struct sDescriptorSteps {
        std::function<bool(int count, std::string& reason)> count;
        std::function<bool(int line, int index, const char* path, std::string& reason)> picture;
    };
    static bool ReadDescriptorLines(const char* path, const sDescriptorSteps& steps, std::string& reason);

    int GetCount() const { return m_TileCount; }
    // The tile, or null for an index outside 0 to count - 1.
    cPicture* GetTile(int index);
    int GetTileWidth() const { return m_TileWidth; }
    int GetTileHeight() const { return m_TileHeight; }
    // Changes whenever the tiles are released or replaced, so that what is made from them can
    // tell that it is out of date.
    int GetGeneration() const { return m_Generation; }

private:
    // Steps through the descriptor's lines, building the picture list it describes.
    static bool ReadDescriptor(const char* path, cPictureSet& pictures, int& pictureCount, std::string& reason);
    void ReleaseTiles();

    cPictureSet m_Pictures;
    int m_PictureCount;
    int m_TileCount;
    cPicture* m_pTiles;
    int m_TileWidth;
    int m_TileHeight;
    int m_Generation;
};
