#include "edit/cMapHistory.h"

#include "Tool/map/cTileMap.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// Kept absolute, so that a later change of the current folder (file dialogs make one) does
// not move the file the map belongs to.
std::string Absolute(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

std::uint32_t CellKey(int row, int column) {
    return static_cast<std::uint32_t>(row) << 16 | static_cast<std::uint32_t>(column);
}

}  // namespace

cMapHistory::cMapHistory(cTileMap& map) : m_Map(map) {}

cMapHistory::~cMapHistory() = default;

void cMapHistory::NoteCell(int row, int column) { m_Stroke.try_emplace(CellKey(row, column), *m_Map.CellAt(row, column)); }

void cMapHistory::EndStroke() {
    std::vector<sCellChange> changes;
    changes.reserve(m_Stroke.size());
    for (const auto& [key, before] : m_Stroke) {
        const int row = static_cast<int>(key >> 16);
        const int column = static_cast<int>(key & 0xFFFF);
        changes.push_back({row, column, before, *m_Map.CellAt(row, column)});
    }
    m_Stroke = {};
    PushCells(changes);
}

void cMapHistory::RecordCells(const std::vector<sCellChange>& changes) {
    EndStroke();
    PushCells(changes);
}

void cMapHistory::PushCells(const std::vector<sCellChange>& changes) {
    sStep step;
    for (const sCellChange& change : changes) {
        if (change.before == change.after) continue;
        step.cells.push_back(
            {static_cast<std::uint16_t>(change.row), static_cast<std::uint16_t>(change.column), change.before});
    }
    if (step.cells.empty()) return;
    step.cells.shrink_to_fit();
    Push(std::move(step));
}

bool cMapHistory::Resize(int width, int height) {
    EndStroke();
    if (width == m_Map.GetWidth() && height == m_Map.GetHeight()) return m_Map.Resize(width, height);
    auto replaced = std::make_unique<cMapGrid>();
    if (!replaced->Create(m_Map.GetHeight(), m_Map.GetWidth())) return false;
    replaced->CopyCells(m_Map);
    if (!m_Map.Resize(width, height)) {
        // A resize that could not even put the old cells back leaves no cells; the copy
        // returns, so that the steps before still find the cells they name.
        if (!m_Map.HasCells()) static_cast<cMapGrid&>(m_Map).SwapCells(*replaced);
        return false;
    }
    sStep step;
    step.grid = std::move(replaced);
    Push(std::move(step));
    return true;
}

void cMapHistory::RecordLoad(cMapGrid& replaced, const std::string& path) {
    PushReplaced(replaced);
    MarkSaved(path);
}

bool cMapHistory::NewMap(int width, int height) {
    EndStroke();
    if (width < cTileMap::MinSide || width > cTileMap::MaxSide || height < cTileMap::MinSide ||
        height > cTileMap::MaxSide)
        return false;
    cMapGrid grid;
    if (!grid.Create(height, width)) return false;
    static_cast<cMapGrid&>(m_Map).SwapCells(grid);
    PushReplaced(grid);
    m_Path.clear();
    m_SavedAt = static_cast<std::ptrdiff_t>(m_Done);
    return true;
}

void cMapHistory::PushReplaced(cMapGrid& replaced) {
    sStep step;
    step.grid = std::make_unique<cMapGrid>();
    step.grid->SwapCells(replaced);
    Push(std::move(step));
    // Taken after Push, which forgets a saved state that the new step makes unreachable.
    m_Steps.back().file = std::make_unique<sFileState>(sFileState{m_Path, m_SavedAt});
}

bool cMapHistory::CanUndo() const { return m_Done > 0 || !m_Stroke.empty(); }

bool cMapHistory::CanRedo() const { return m_Done < m_Steps.size(); }

bool cMapHistory::Undo() {
    EndStroke();
    if (m_Done == 0) return false;
    Exchange(m_Steps[--m_Done]);
    return true;
}

bool cMapHistory::Redo() {
    EndStroke();
    if (!CanRedo()) return false;
    Exchange(m_Steps[m_Done++]);
    return true;
}

void cMapHistory::MarkSaved(const std::string& path) {
    EndStroke();
    m_Path = Absolute(path);
    m_SavedAt = static_cast<std::ptrdiff_t>(m_Done);
}

bool cMapHistory::IsModified() const { return !m_Stroke.empty() || m_SavedAt != static_cast<std::ptrdiff_t>(m_Done); }

// A new step drops the steps that were undone; a saved state among them can never come back.
void cMapHistory::Push(sStep step) {
    m_Steps.resize(m_Done);
    if (m_SavedAt > static_cast<std::ptrdiff_t>(m_Done)) m_SavedAt = -1;
    m_Steps.push_back(std::move(step));
    ++m_Done;
}

void cMapHistory::Exchange(sStep& step) {
    for (sCell& cell : step.cells) std::swap(*m_Map.CellAt(cell.row, cell.column), cell.value);
    if (step.grid) static_cast<cMapGrid&>(m_Map).SwapCells(*step.grid);
    if (step.file) {
        std::swap(m_Path, step.file->path);
        std::swap(m_SavedAt, step.file->savedAt);
    }
}
