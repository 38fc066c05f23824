#include "MapFill.h"

#include "Tool/cTileMap.h"

#include <utility>

namespace {

int Wrap(int value, int size) {
    const int rest = value % size;
    return rest < 0 ? rest + size : rest;
}

// The area is walked a run of cells at a time: a seed cell grows left and right along its row
// while the cells hold the start index, the run is filled, and the rows above and below get a
// seed for each stretch of matching cells beside it.
class cAreaFill {
public:
    cAreaFill(cTileMap& map, const cTilePattern& pattern, std::uint16_t target)
        : m_Map(map),
          m_Pattern(pattern),
          m_Target(target),
          m_Width(map.GetWidth()),
          m_Height(map.GetHeight()),
          m_MarksDone(pattern.KeepsSomeCellsAt(target)) {
        const std::size_t cells = static_cast<std::size_t>(m_Width) * m_Height;
        if (m_MarksDone) m_Done.assign(cells, 0);
        // Room for the whole map at once: the record never moves while it grows, and the
        // pages a smaller fill leaves untouched are never given memory.
        m_Edits.reserve(cells);
    }

    std::vector<sCellChange> Run(int row, int column) {
        m_Seeds.push_back({row, column});
        while (!m_Seeds.empty()) {
            const auto [seedRow, seedColumn] = m_Seeds.back();
            m_Seeds.pop_back();
            if (Takes(seedRow, seedColumn)) FillRun(seedRow, seedColumn);
        }
        return std::move(m_Edits);
    }

private:
    // A cell written with another index no longer holds the start index; only cells the
    // pattern leaves at it need a mark that they were reached.
    bool Takes(int row, int column) const {
        return m_Map.CellAt(row, column)->tileIndex == m_Target && !(m_MarksDone && m_Done[Offset(row, column)]);
    }

    std::size_t Offset(int row, int column) const { return static_cast<std::size_t>(row) * m_Width + column; }

    void FillRun(int row, int column) {
        int left = column;
        while (left > 0 && Takes(row, left - 1)) --left;
        int right = column;
        while (right + 1 < m_Width && Takes(row, right + 1)) ++right;
        const int* entries = m_Pattern.EntriesFor(row);
        int entry = m_Pattern.EntryColumn(left);
        for (int each = left; each <= right; ++each) {
            WriteCell(row, each, entries[entry]);
            if (++entry == m_Pattern.GetWidth()) entry = 0;
        }
        if (row > 0) SeedStretches(row - 1, left, right);
        if (row + 1 < m_Height) SeedStretches(row + 1, left, right);
    }

    void SeedStretches(int row, int left, int right) {
        bool inStretch = false;
        for (int column = left; column <= right; ++column) {
            const bool takes = Takes(row, column);
            if (takes && !inStretch) m_Seeds.push_back({row, column});
            inStretch = takes;
        }
    }

    // Every cell the fill writes goes through here.
    void WriteCell(int row, int column, int index) {
        if (m_MarksDone) m_Done[Offset(row, column)] = 1;
        if (index < 0 || index == m_Target) return;
        cMapCell& cell = *m_Map.CellAt(row, column);
        const cMapCell before = cell;
        m_Map.SetTile(row, column, index);
        m_Edits.push_back({row, column, before, cell});
    }

    cTileMap& m_Map;
    const cTilePattern& m_Pattern;
    const std::uint16_t m_Target;
    const int m_Width;
    const int m_Height;
    const bool m_MarksDone;
    std::vector<std::uint8_t> m_Done;
    std::vector<std::pair<int, int>> m_Seeds;
    std::vector<sCellChange> m_Edits;
};

}  // namespace

cTilePattern::cTilePattern(int originRow, int originColumn, int width, int height, std::vector<int> indices)
    : m_OriginRow(originRow), m_OriginColumn(originColumn), m_Width(width), m_Height(height),
      m_Indices(std::move(indices)) {}

const int* cTilePattern::EntriesFor(int row) const {
    return m_Indices.data() + static_cast<std::size_t>(Wrap(row - m_OriginRow, m_Height)) * m_Width;
}

bool cTilePattern::KeepsSomeCellsAt(int index) const {
    for (int entry : m_Indices)
        if (entry < 0 || entry == index) return true;
    return false;
}

int cTilePattern::EntryColumn(int column) const { return Wrap(column - m_OriginColumn, m_Width); }

std::vector<sCellChange> FillArea(cTileMap& map, int row, int column, const cTilePattern& pattern) {
    if (pattern.IsEmpty() || !map.HasCells() || row < 0 || row >= map.GetHeight() || column < 0 ||
        column >= map.GetWidth())
        return {};
    return cAreaFill(map, pattern, map.CellAt(row, column)->tileIndex).Run(row, column);
}
