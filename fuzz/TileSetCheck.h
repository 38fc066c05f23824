// The tile-set targets' common ground: the bitmaps the descriptors name, a tile set loaded
// from a known descriptor, and the check that a failed load left that tile set as it was.
#pragma once

#include <vector>

#include "Tool/geometry/cRect.h"
#include "Tool/tiles/cTileSet.h"

namespace fuzz {

// Starts the display, enters a work folder and writes there the bitmaps a.bmp (64 x 32),
// b.bmp (32 x 64), c.bmp (16 x 16) and d.bmp (100 x 100), and base.td, which names a.bmp and
// b.bmp (four tiles).
void PrepareTileFiles();

// What a tile set shows of itself: every tile's surface, rectangle and top-left pixel.
struct TileSnapshot {
    struct Tile {
        void* surface;
        cRect rect;
        unsigned pixel;
    };
    std::vector<Tile> tiles;
    bool operator==(const TileSnapshot& other) const;
};
TileSnapshot Snapshot(cTileSet& tileSet);

// A tile set that holds base.td's tiles before every load it is asked for.
class BaseTileSet {
public:
    cTileSet& Get() { return tileSet_; }
    // Loads `path` over base.td's tiles and checks what must hold either way; returns the
    // load's result. After a success the new tiles stay until the next call.
    bool LoadOver(const char* path);

private:
    void Restore();

    cTileSet tileSet_;
    TileSnapshot base_;
    bool baseInPlace_ = false;
};

}  // namespace fuzz
