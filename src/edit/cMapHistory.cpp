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

cMapHistory::cMapHistory(cTileMap& map, std::size_t boundBytes) : m_Map(map), m_BoundBytes(boundBytes) {}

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
    auto replaced = std::make_unique<cPackedGrid>();
    if (!replaced->Pack(m_Map)) return false;
    if (!m_Map.Resize(width, height)) {
        // A resize that could not even put the old cells back leaves no cells; the packed
        // copy returns, so that the steps before still find the cells they name.
        if (!m_Map.HasCells()) replaced->Unpack(m_Map);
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
    step.grid = std::make_unique<cPackedGrid>();
    if (step.grid->Pack(replaced)) {
        Push(std::move(step));
        // Taken after Push, which forgets a saved state that the new step makes unreachable.
        m_Steps.back().file = std::make_unique<sFileState>(sFileState{m_Path, m_SavedAt});
        m_HeldBytes += sizeof(sFileState) + m_Path.capacity();
        DropOldestPastTheBound();
    } else {
        // The steps before name cells of a grid that is gone.
        m_Steps.clear();
        m_Done = 0;
        m_HeldBytes = 0;
    }
}

bool cMapHistory::CanUndo() const { return m_Done > 0 || !m_Stroke.empty(); }

bool cMapHistory::CanRedo() const { return m_Done < m_Steps.size(); }

bool cMapHistory::Undo() {
    EndStroke();
    if (m_Done == 0 || !Exchange(m_Steps[m_Done - 1])) return false;
    --m_Done;
    return true;
}

bool cMapHistory::Redo() {
    EndStroke();
    if (!CanRedo() || !Exchange(m_Steps[m_Done])) return false;
    ++m_Done;
    return true;
}

void cMapHistory::MarkSaved(const std::string& path) {
    EndStroke();
    m_Path = Absolute(path);
    m_SavedAt = static_cast<std::ptrdiff_t>(m_Done);
}

void cMapHistory::MarkRecovered(const std::string& path) {
    EndStroke();
    m_Path = path.empty() ? path : Absolute(path);
    m_SavedAt = -1;
}

bool cMapHistory::IsModified() const { return !m_Stroke.empty() || m_SavedAt != static_cast<std::ptrdiff_t>(m_Done); }

// A new step drops the steps that were undone; a saved state among them can never come back.
void cMapHistory::Push(sStep step) {
    while (m_Steps.size() > m_Done) {
        m_HeldBytes -= HeldBytes(m_Steps.back());
        m_Steps.pop_back();
    }
    if (m_SavedAt > static_cast<std::ptrdiff_t>(m_Done)) m_SavedAt = -1;
    m_HeldBytes += HeldBytes(step);
    m_Steps.push_back(std::move(step));
    ++m_Done;
    DropOldestPastTheBound();
}

// All steps are done when a step is pushed, so the oldest can go. Saved states count steps
// from the first, so they move down with it; one before the first kept step can no longer be
// reached.
void cMapHistory::DropOldestPastTheBound() {
    std::size_t dropped = 0;
    while (m_HeldBytes > m_BoundBytes && m_Steps.size() - dropped > 1) m_HeldBytes -= HeldBytes(m_Steps[dropped++]);
    if (dropped == 0) return;
    m_Steps.erase(m_Steps.begin(), m_Steps.begin() + static_cast<std::ptrdiff_t>(dropped));
    m_Done -= dropped;
    const auto shift = [dropped](std::ptrdiff_t& savedAt) {
        const auto count = static_cast<std::ptrdiff_t>(dropped);
        savedAt = savedAt >= count ? savedAt - count : -1;
    };
    shift(m_SavedAt);
    for (sStep& step : m_Steps) {
        if (step.file) shift(step.file->savedAt);
    }
}

// A grid step unpacks its grid before it packs the map's, so that a failure changes nothing.
bool cMapHistory::Exchange(sStep& step) {
    if (step.grid) {
        cMapGrid other;
        cPackedGrid current;
        if (!step.grid->Unpack(other) || !current.Pack(m_Map)) return false;
        m_HeldBytes -= step.grid->GetHeldBytes();
        static_cast<cMapGrid&>(m_Map).SwapCells(other);
        *step.grid = std::move(current);
        m_HeldBytes += step.grid->GetHeldBytes();
    }
    for (sCell& cell : step.cells) std::swap(*m_Map.CellAt(cell.row, cell.column), cell.value);
    if (step.file) {
        m_HeldBytes -= step.file->path.capacity();
        std::swap(m_Path, step.file->path);
        std::swap(m_SavedAt, step.file->savedAt);
        m_HeldBytes += step.file->path.capacity();
    }
    return true;
}

std::size_t cMapHistory::HeldBytes(const sStep& step) {
    std::size_t bytes = sizeof(sStep) + step.cells.capacity() * sizeof(sCell);
    if (step.grid) bytes += sizeof(cPackedGrid) + step.grid->GetHeldBytes();
    if (step.file) bytes += sizeof(sFileState) + step.file->path.capacity();
    return bytes;
}
