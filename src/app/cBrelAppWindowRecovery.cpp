// The recovery copy of a map with unsaved changes: kept up to date while the map differs from
// its file, offered at the next start when the editor that wrote it did not end cleanly.
#include "app/cBrelAppWindow.h"

#include "Tool/support/LoadReasons.h"
#include "views/ViewRefresh.h"

#include <ctime>

namespace {

constexpr UINT_PTR kQuietTimer = 1;    // the edits have paused
constexpr UINT_PTR kLongestTimer = 2;  // editing has gone on without a copy
constexpr UINT kQuietMilliseconds = 2000;
constexpr UINT kLongestMilliseconds = 30000;

std::string MapName(const std::string& path) {
    return path.empty() ? "Untitled" : path.substr(path.rfind('/') + 1);
}

std::string LocalTime(std::time_t time) {
    char text[32] = "";
    std::tm local {};
    if (localtime_r(&time, &local)) std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

void cBrelAppWindow::KeepRecovery() {
    if (!m_MapWindow.GetHistory().IsModified()) {
        DropRecovery();
        return;
    }
    SetTimer(m_hWnd, kQuietTimer, kQuietMilliseconds, nullptr);
    if (!m_RecoveryDue) SetTimer(m_hWnd, kLongestTimer, kLongestMilliseconds, nullptr);
    m_RecoveryDue = true;
}

void cBrelAppWindow::OnTimer(UINT_PTR id) {
    if (id == kQuietTimer || id == kLongestTimer) WriteRecovery();
}

void cBrelAppWindow::WriteRecovery() {
    KillTimer(m_hWnd, kQuietTimer);
    KillTimer(m_hWnd, kLongestTimer);
    m_RecoveryDue = false;
    const cMapHistory& history = m_MapWindow.GetHistory();
    if (history.IsModified()) m_Recovery.Write(m_MapWindow.GetTileMap(), history.GetPath(), m_TilesPath);
}

void cBrelAppWindow::DropRecovery() {
    KillTimer(m_hWnd, kQuietTimer);
    KillTimer(m_hWnd, kLongestTimer);
    m_RecoveryDue = false;
    m_Recovery.Remove();
}

// After a copy is taken up, the others wait for the next start: taking up another would
// replace the recovered map.
void cBrelAppWindow::OfferRecovery() {
    for (const sRecoveryCopy& copy : FindEndedRecoveryCopies()) {
        const std::string question =
            "Recover the unsaved changes of " + MapName(copy.mapPath) + " from " + LocalTime(copy.time) + "?";
        if (MessageBox(question.c_str(), "Recover Unsaved Changes", MB_YESNO | MB_ICONWARNING) != IDYES) {
            DeleteRecoveryCopy(RecoveryFolder(), copy.tag);
        } else if (Recover(copy)) {
            DeleteRecoveryCopy(RecoveryFolder(), copy.tag);
            return;
        }
    }
}

// The copy's cells become the map, with unsaved changes to the map's own file; this editor's
// own copy of them is on disk before the old one goes.
bool cBrelAppWindow::Recover(const sRecoveryCopy& copy) {
    if (!copy.tilesPath.empty()) LoadTileFile(copy.tilesPath.c_str());
    std::string reason;
    if (!m_MapWindow.LoadMap(copy.cells.c_str(), reason)) {
        ShowError("Map could not loaded.", reasons::FileLine(copy.cells, reason));
        return false;
    }
    m_MapWindow.GetHistory().MarkRecovered(copy.mapPath);
    RefreshViews(*this);
    ShowMapState();
    WriteRecovery();
    m_Recovery.Wait();
    return true;
}
