// The map's undo and redo steps, and the file the map belongs to with whether it differs from
// what was last loaded or saved there. A step keeps only what it changed: the cells of a stroke
// or a fill, the whole grid that a resize or a load replaced, packed. Each step holds the side
// of the change that is not in the map now, so undo and redo exchange it with the map. The
// steps together hold at most a bound of memory: past it the oldest steps go, and a step that
// alone is larger keeps only itself.
#pragma once

#include "Tool/map/cMapCell.h"
#include "Tool/map/cMapGrid.h"
#include "edit/PackedGrid.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class cTileMap;

// A cell that a change turned from `before` into `after`.
struct sCellChange {
    int row;
    int column;
    cMapCell before;
    cMapCell after;
};

class cMapHistory {
public:
    // The memory the steps may hold.
    static constexpr std::size_t kBoundBytes = std::size_t{256} << 20;

    explicit cMapHistory(cTileMap& map, std::size_t boundBytes = kBoundBytes);
    ~cMapHistory();
    cMapHistory(const cMapHistory&) = delete;
    cMapHistory& operator=(const cMapHistory&) = delete;

    // A stroke: each cell is noted before the stroke writes it; the first note of a cell keeps
    // its value from before the stroke. EndStroke makes one step of the cells whose value
    // changed; a stroke that changed nothing makes none.
    void NoteCell(int row, int column);
    void EndStroke();

    // One step of cells the map already shows changed, as a fill makes them.
    void RecordCells(const std::vector<sCellChange>& changes);

    // Resizes the map as one step that keeps the grid it replaced. False, with no step and the
    // map as it was, when the map refuses the size or the memory is not there; the same size
    // is no step.
    bool Resize(int width, int height);

    // The map has just taken the cells of a file loaded from `path`; `replaced` holds the grid
    // the map had, which the step takes over. The map is then clean and belongs to `path`.
    // A stroke must be ended before the map takes the new cells. When the replaced grid cannot
    // be kept, no step before the load can be undone.
    void RecordLoad(cMapGrid& replaced, const std::string& path);

    // Replaces the map with one of the size whose every cell names tile 0 with extra 0, as one
    // step that keeps the grid and the file it replaced; the new map is clean and belongs to no
    // file. False, with no step and the map as it was, for a size Resize refuses.
    bool NewMap(int width, int height);

    bool CanUndo() const;
    bool CanRedo() const;
    // Each ends an open stroke first; false when there is nothing to undo or redo, or the
    // memory to unpack a grid is not there (the map then stays as it is).
    bool Undo();
    bool Redo();

    // The map was saved to `path`: it is clean and belongs to that file.
    void MarkSaved(const std::string& path);
    // The map holds a recovered copy of unsaved changes to `path` (empty: of a map of no file):
    // it belongs to that file and differs from it.
    void MarkRecovered(const std::string& path);
    bool IsModified() const;
    // The file the map was loaded from or last saved to; empty for a map never in a file.
    const std::string& GetPath() const { return m_Path; }
    // The memory the steps hold, as the bound counts it.
    std::size_t GetHeldBytes() const { return m_HeldBytes; }

private:
    // A cell position and the value not in the map now.
    struct sCell {
        std::uint16_t row;
        std::uint16_t column;
        cMapCell value;
    };
    // The file the map belongs to and the step count at which it matched that file (-1: never).
    struct sFileState {
        std::string path;
        std::ptrdiff_t savedAt;
    };
    struct sStep {
        std::vector<sCell> cells;
        std::unique_ptr<cPackedGrid> grid;
        std::unique_ptr<sFileState> file;  // a load's other file state
    };

    void PushCells(const std::vector<sCellChange>& changes);
    // Pushes a step that holds the replaced grid and the file state before it.
    void PushReplaced(cMapGrid& replaced);
    void Push(sStep step);
    void DropOldestPastTheBound();
    bool Exchange(sStep& step);
    static std::size_t HeldBytes(const sStep& step);

    cTileMap& m_Map;
    std::size_t m_BoundBytes;
    std::size_t m_HeldBytes = 0;
    std::vector<sStep> m_Steps;
    std::size_t m_Done = 0;  // steps [0, m_Done) are in the map
    std::string m_Path;
    std::ptrdiff_t m_SavedAt = 0;
    std::unordered_map<std::uint32_t, cMapCell> m_Stroke;  // cell key -> value before the stroke
};
