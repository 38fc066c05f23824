// The map view's zoom: seven levels, 400, 200, 100, 50, 25, 12.5 and 6.25 %, each halving the
// side of a cell on screen (128 pixels down to 2 for 32-pixel tiles). The view starts at 100 %,
// where the tiles are drawn as they are.
#pragma once

#include <string>

class cMapZoom {
public:
    static constexpr int LevelCount = 7;
    static constexpr int LargestLevel = 0;  // 400 %
    static constexpr int ActualLevel = 2;   // 100 %
    static constexpr int SmallestLevel = LevelCount - 1;

    int GetLevel() const { return m_Level; }
    // Levels outside the seven are taken as the nearest one.
    void SetLevel(int level);
    bool CanZoomIn() const { return m_Level > LargestLevel; }
    bool CanZoomOut() const { return m_Level < SmallestLevel; }

    // The side of a cell on screen for tiles of `tileSide` pixels.
    int CellSize(int tileSide) const { return CellSizeAt(m_Level, tileSide); }
    static int CellSizeAt(int level, int tileSide);
    // The level as people read it: "400 %", "100 %", "12.5 %", "6.25 %".
    std::string PercentText() const;

    // The largest level at which `columns` × `rows` cells fit in `width` × `height` pixels; the
    // smallest level when they fit at none.
    static int FitLevel(int columns, int rows, int width, int height, int tileSide);

private:
    int m_Level = ActualLevel;
};
