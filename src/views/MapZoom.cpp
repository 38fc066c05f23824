/*
 * Turns zoom levels, counted from the largest zoom down, into cell sizes and texts, and finds the
 * level at which a map fits a view.
 */
#include "views/MapZoom.h"

#include <algorithm>

namespace {

constexpr const char* kPercentTexts[cMapZoom::LevelCount] = {"400 %", "200 %", "100 %", "50 %",
                                                              "25 %",  "12.5 %", "6.25 %"};

}  // namespace

void cMapZoom::SetLevel(int level) { m_Level = std::clamp(level, LargestLevel, SmallestLevel); }

// Each level halves the cell: a 32-pixel tile is 128 at 400 % and 2 at 6.25 %.
int cMapZoom::CellSizeAt(int level, int tileSide) {
    return level <= ActualLevel ? tileSide << (ActualLevel - level) : tileSide >> (level - ActualLevel);
}

std::string cMapZoom::PercentText() const { return kPercentTexts[m_Level]; }

int cMapZoom::FitLevel(int columns, int rows, int width, int height, int tileSide) {
    for (int level = LargestLevel; level < SmallestLevel; ++level) {
        const int cell = CellSizeAt(level, tileSide);
        if (static_cast<long long>(columns) * cell <= width && static_cast<long long>(rows) * cell <= height) return level;
    }
    // Returned untested, so the map may still be larger than the view.
    return SmallestLevel;
}
