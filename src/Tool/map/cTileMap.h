// The map model: the cell grid with the map-level cell operations, its .map file form, and
// the tile set whose tiles the cells name, with the drawing of any pixel rectangle of the map.
#pragma once

#include "Tool/map/cMapGrid.h"
#include "Tool/graphics/cPicture.h"
#include "Tool/geometry/cRect.h"
#include "Tool/map/cSerializable.h"
#include "Tool/tiles/cTileSet.h"

#include <string>

class cTileMap : public cMapGrid, public cSerializable {
public:
    // Sides accepted by Resize, inclusive.
    static constexpr int MinSide = 1;
    static constexpr int MaxSide = 1024;

    // Releases the cells, exactly as the grid does.
    void Free() override;

    // Cell operations. Creation and resizing take the width first, positions the row first;
    // tile writes change tileIndex only.
    bool CreateMap(int width, int height);
    bool Resize(int width, int height);
    void SetTile(int row, int column, int tileIndex);
    bool GetCell(int row, int column, cMapCell& cell) const;
    // Right and bottom are exclusive; ranges are clamped to the map.
    void FillRect(int left, int top, int right, int bottom, int tileIndex);
    void FillRow(int left, int row, int right, int tileIndex);
    void FillColumn(int column, int top, int bottom, int tileIndex);

    // The .map file: width and height as little-endian 16-bit values, then every cell.
    bool Load(cFile& file) override;
    bool Save(cFile& file) const override;
    // The same file form of any grid, such as a copy of the map's cells.
    static bool SaveGrid(cFile& file, const cMapGrid& grid);
    // Load that says why a file is refused (LoadReasons.h). Works on pipes as on files.
    bool Load(cFile& file, std::string& reason);

    // The tile set and its tiles. A tile index outside the tile set names no picture (null).
    cTileSet& GetTileSet() { return m_TileSet; }
    cPicture* GetTilePicture(int tileIndex);
    // Unchecked like CellAt.
    cPicture* GetCellPicture(int row, int column);
    bool LoadTileSet(const char* path);
    void ReleaseTileSet();

    // Draws the map pixels that `source` selects into `target`, its top-left corner at (x, y)
    // of the target; the whole target is cleared first when `source` reaches outside the map.
    // With `draw` false nothing is drawn. False only when the tile set has no tiles.
    bool Draw(cPicture& target, int x, int y, const cRect& source, bool draw);

private:
    cTileSet m_TileSet;
};
