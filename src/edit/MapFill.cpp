#include "edit/MapFill.h"

#include "Tool/map/cTileMap.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace {

int Wrap(int value, int size) {
    const int rest = value % size;
    return rest < 0 ? rest + size : rest;
}

// A row of cells as bits, 64 columns a word; the bits past the map's last column stay clear,
// so that a run of set bits ends at the map's edge.
using Word = std::uint64_t;
constexpr int WordBits = 64;

// The bits of `open` in the runs of set bits that hold some bit of `seeds`, a subset of `open`.
// Towards the high bits an addition carries each seed through its run; towards the low bits
// each step doubles the distance a seed has spread.
Word RunsThrough(Word open, Word seeds) {
    // Most often, in narrow passages, the seeds have no open cell beside them.
    if ((open & ~seeds & (seeds << 1 | seeds >> 1)) == 0) return seeds;
    const Word up = (open & ~(open + seeds)) | seeds;
    Word down = seeds;
    Word through = open;
    for (int shift = 1; shift < WordBits; shift *= 2) {
        down |= through & (down >> shift);
        through &= through >> shift;
    }
    return up | down;
}

// The area is found on bits before any cell is written: a row's cells holding the start value
// become bits when the search first reaches the row. The search works on strips of 64 columns:
// seeds grow into their runs within a word of a row, and from there the area is followed down
// and up the strip a row at a time; cells found beside it in the next strip, or back in the
// row just left, wait on a list. The area is then written row by row, which keeps the map's
// memory in order.
class cAreaFill {
public:
    cAreaFill(cTileMap& map, const cTilePattern& pattern, CellField field, std::uint16_t target)
        : m_Map(map),
          m_Pattern(pattern),
          m_Field(field),
          m_Target(target),
          m_Width(map.GetWidth()),
          m_Height(map.GetHeight()),
          m_Words((m_Width + WordBits - 1) / WordBits),
          m_Open(static_cast<std::size_t>(m_Words) * m_Height),
          m_Area(m_Open.size()),
          m_Read(m_Height) {}

    std::vector<sCellChange> Run(int row, int column) {
        m_Top = m_Bottom = row;
        m_Seeds.push_back({row, column / WordBits, Word{1} << (column % WordBits)});
        while (!m_Seeds.empty()) {
            const sSeeds seeds = m_Seeds.back();
            m_Seeds.pop_back();
            Spread(seeds);
        }
        return Write();
    }

private:
    // Cells of one word of a row from which the area grows.
    struct sSeeds {
        int row;
        int word;
        Word bits;
    };

    Word* Bits(std::vector<Word>& rows, int row) const { return rows.data() + static_cast<std::size_t>(row) * m_Words; }

    // The row's cells that hold the start value and are not in the area yet.
    Word* Open(int row) {
        Word* bits = Bits(m_Open, row);
        if (!m_Read[row]) {
            m_Read[row] = 1;
            const cMapCell* cells = m_Map.CellAt(row, 0);
            for (int word = 0; word < m_Words; ++word) {
                const int first = word * WordBits;
                bits[word] = HoldsTarget(cells + first, std::min(WordBits, m_Width - first));
            }
        }
        return bits;
    }

    // A bit for each of `count` cells (at most 64) that holds the start value: the compares
    // go to bytes of 0 or 1 first, and a multiplication gathers eight such bytes into a byte
    // of bits.
    Word HoldsTarget(const cMapCell* cells, int count) const {
        std::uint8_t holds[WordBits] = {};
        for (int each = 0; each < count; ++each) holds[each] = cells[each].*m_Field == m_Target;
        Word bits = 0;
        for (int byte = 0; byte < WordBits / 8; ++byte) {
            std::uint64_t eight;
            std::memcpy(&eight, holds + byte * 8, sizeof eight);
            bits |= ((eight * 0x0102040810204080) >> 56) << (byte * 8);
        }
        return bits;
    }

    // Takes the runs through the seeds and follows the area from them down and up the strip.
    void Spread(const sSeeds& seeds) {
        const Word taken = Take(seeds.row, seeds.word, seeds.bits);
        if (taken == 0) return;
        Follow(seeds.row, seeds.word, taken, 1);
        Follow(seeds.row, seeds.word, taken, -1);
    }

    // Follows the area from `taken` in `row` along the strip, a row at a time in direction
    // `step`, while cells beside the last row taken are open.
    void Follow(int row, int word, Word taken, int step) {
        for (int next = row + step; next >= 0 && next < m_Height; next += step) {
            taken = Take(next, word, taken);
            if (taken == 0) return;
            const Word back = Open(next - step)[word] & taken;
            if (back != 0) m_Seeds.push_back({next - step, word, back});
        }
    }

    // Takes the runs of open cells through `seeds` in one word of a row into the area and
    // returns them; open cells beside them across the word's edges wait as seeds.
    Word Take(int row, int word, Word seeds) {
        Word* open = Open(row);
        seeds &= open[word];
        if (seeds == 0) return 0;
        const Word taken = RunsThrough(open[word], seeds);
        open[word] &= ~taken;
        Bits(m_Area, row)[word] |= taken;
        m_Cells += static_cast<std::size_t>(std::popcount(taken));
        m_Top = std::min(m_Top, row);
        m_Bottom = std::max(m_Bottom, row);
        constexpr Word High = Word{1} << (WordBits - 1);
        if ((taken & High) != 0 && word + 1 < m_Words && (open[word + 1] & 1) != 0)
            m_Seeds.push_back({row, word + 1, 1});
        if ((taken & 1) != 0 && word > 0 && (open[word - 1] & High) != 0) m_Seeds.push_back({row, word - 1, High});
        return taken;
    }

    std::vector<sCellChange> Write() {
        std::vector<sCellChange> edits;
        edits.reserve(m_Cells);
        for (int row = m_Top; row <= m_Bottom; ++row) WriteRow(row, edits);
        return edits;
    }

    // Writes the row's cells in the area, their field only, in order of columns; an entry of
    // -1 or the start value changes nothing.
    void WriteRow(int row, std::vector<sCellChange>& edits) {
        const int* laid = LaidRow(row);
        const Word* area = Bits(m_Area, row);
        cMapCell* cells = m_Map.CellAt(row, 0);
        for (int word = 0; word < m_Words; ++word) {
            for (Word bits = area[word]; bits != 0; bits &= bits - 1) {
                const int column = word * WordBits + std::countr_zero(bits);
                const int index = laid[column];
                if (index < 0 || index == m_Target) continue;
                const cMapCell before = cells[column];
                cells[column].*m_Field = static_cast<std::uint16_t>(index);
                edits.push_back({row, column, before, cells[column]});
            }
        }
    }

    // The pattern's entries for every column of the row, laid again only when the row takes
    // another row of the block than the row before.
    const int* LaidRow(int row) {
        const int* entries = m_Pattern.EntriesFor(row);
        if (entries != m_LaidFrom) {
            m_LaidFrom = entries;
            m_Laid.resize(static_cast<std::size_t>(m_Width));
            int entry = m_Pattern.EntryColumn(0);
            for (int& index : m_Laid) {
                index = entries[entry];
                if (++entry == m_Pattern.GetWidth()) entry = 0;
            }
        }
        return m_Laid.data();
    }

    cTileMap& m_Map;
    const cTilePattern& m_Pattern;
    const CellField m_Field;
    const std::uint16_t m_Target;
    const int m_Width;
    const int m_Height;
    const int m_Words;  // a row's words of bits
    std::vector<Word> m_Open;
    std::vector<Word> m_Area;
    std::vector<std::uint8_t> m_Read;  // whether the row's open bits were taken from its cells
    std::vector<sSeeds> m_Seeds;
    std::size_t m_Cells = 0;  // in the area
    int m_Top = 0;     // the area's first row
    int m_Bottom = 0;  // and its last
    std::vector<int> m_Laid;  // LaidRow's entries, from the block row at m_LaidFrom
    const int* m_LaidFrom = nullptr;
};

}  // namespace

cTilePattern::cTilePattern(int originRow, int originColumn, int width, int height, std::vector<int> indices)
    : m_OriginRow(originRow), m_OriginColumn(originColumn), m_Width(width), m_Height(height),
      m_Indices(std::move(indices)) {}

const int* cTilePattern::EntriesFor(int row) const {
    return m_Indices.data() + static_cast<std::size_t>(Wrap(row - m_OriginRow, m_Height)) * m_Width;
}

int cTilePattern::EntryColumn(int column) const { return Wrap(column - m_OriginColumn, m_Width); }

std::vector<sCellChange> FillArea(cTileMap& map, int row, int column, const cTilePattern& pattern, CellField field) {
    if (pattern.IsEmpty() || !map.HasCells() || row < 0 || row >= map.GetHeight() || column < 0 ||
        column >= map.GetWidth())
        return {};
    return cAreaFill(map, pattern, field, map.CellAt(row, column)->*field).Run(row, column);
}
