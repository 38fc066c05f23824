/*
 * Gives the tile-set targets a work folder of known bitmaps and a tile set whose contents before a
 * load are known. PrepareTileFiles has to run first, because Restore loads base.td by its bare
 * name from that folder. LoadOver then puts the base tiles back if needed and loads the descriptor
 * under test. It compares a new snapshot with base_ after a failure, or runs CheckTiles on the new
 * tiles after a success. baseInPlace_ carries the outcome from one call to the next.
 */
#include "TileSetCheck.h"

#include <ddraw.h>

#include <cstdio>

#include "FuzzSupport.h"
#include "Tool/tiles/cTileSet.h"

namespace fuzz {

namespace {

constexpr int kTileSize = cTileSet::TileSize;

bool SameRect(const cRect& a, const cRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void WriteText(const char* path, const char* text) {
    FILE* file = std::fopen(path, "w");
    Require(file != nullptr && std::fputs(text, file) >= 0, "writing a descriptor");
    std::fclose(file);
}

// Every tile of a loaded set is a 32 x 32 part of a live surface it shares.
void CheckTiles(cTileSet& tileSet) {
    for (int i = 0; i < tileSet.GetCount(); ++i) {
        cPicture* tile = tileSet.GetTile(i);
        Require(tile != nullptr && tile->GetState() == 2, "every tile shares a source picture");
        Require(tile->GetWidth() == kTileSize && tile->GetHeight() == kTileSize, "every tile is 32 x 32");
        DDSURFACEDESC2 desc = {};
        Require(tile->GetSurfaceDesc(desc) == DD_OK, "every tile's surface is there");
        const cRect rect = tile->GetRect();
        // The right and bottom edges are exclusive, so they may equal the surface's size: the
        // second tile of a 64-pixel row spans 32 to 64.
        Require(rect.left >= 0 && rect.top >= 0 && rect.right <= static_cast<int>(desc.dwWidth) &&
                    rect.bottom <= static_cast<int>(desc.dwHeight),
                "every tile lies inside its surface");
    }
    Require(tileSet.GetTile(tileSet.GetCount()) == nullptr && tileSet.GetTile(-1) == nullptr,
            "no tile outside the count");
    Require(tileSet.GetTileWidth() == kTileSize && tileSet.GetTileHeight() == kTileSize, "the tile size is 32");
}

}  // namespace

void PrepareTileFiles() {
    StartDisplay();
    EnterWorkFolder();
    WriteBitmap("a.bmp", 64, 32);
    WriteBitmap("b.bmp", 32, 64);
    WriteBitmap("c.bmp", 16, 16);
    WriteBitmap("d.bmp", 100, 100);
    WriteText("base.td", "PictureCount = 2\nPicture[0] = a.bmp\nPicture[1] = b.bmp\n");
}

bool TileSnapshot::operator==(const TileSnapshot& other) const {
    // The sizes have to match before the loop, which uses one index for both vectors.
    if (tiles.size() != other.tiles.size()) return false;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const Tile& a = tiles[i];
        const Tile& b = other.tiles[i];
        if (a.surface != b.surface || !SameRect(a.rect, b.rect) || a.pixel != b.pixel) return false;
    }
    return true;
}

// The surface pointer is kept only to be compared, so tiles that look the same but sit on another
// surface count as changed.
TileSnapshot Snapshot(cTileSet& tileSet) {
    TileSnapshot snapshot;
    for (int i = 0; i < tileSet.GetCount(); ++i) {
        cPicture* tile = tileSet.GetTile(i);
        snapshot.tiles.push_back({tile->GetSurface(), tile->GetRect(), tile->ReadPixel16(0, 0)});
    }
    return snapshot;
}

bool BaseTileSet::LoadOver(const char* path) {
    // A failed load was checked to leave the base tiles alone, so only a success makes the next
    // call reload them.
    if (!baseInPlace_) Restore();
    const bool loaded = tileSet_.Load(path);
    if (!loaded) {
        Require(Snapshot(tileSet_) == base_, "a failed load leaves the previous tiles as they were");
        return false;
    }
    CheckTiles(tileSet_);
    baseInPlace_ = false;
    return true;
}

void BaseTileSet::Restore() {
    Require(tileSet_.Load("base.td"), "base.td loads");
    // a.bmp gives 2 x 1 tiles and b.bmp gives 1 x 2, four in all.
    Require(tileSet_.GetCount() == 4, "base.td gives four tiles");
    CheckTiles(tileSet_);
    // Taken again after each reload, since the new surfaces may have other addresses than those in
    // the old snapshot.
    base_ = Snapshot(tileSet_);
    baseInPlace_ = true;
}

}  // namespace fuzz
