// Saving the map to its own file and the question before unsaved changes are thrown away.
#include "app/cBrelAppWindow.h"

#include "Tool/support/LoadReasons.h"

bool cBrelAppWindow::SaveMapTo(const std::string& path) {
    std::string reason;
    const SaveResult result = m_MapWindow.SaveMap(path.c_str(), reason);
    if (result == SaveResult::Failed) {
        ShowError("Map Descripter could not saved.", reasons::FileLine(path, reason));
        return false;
    }
    if (result == SaveResult::SavedNotFlushed)
        ShowError("The map was saved but may not survive a power cut.", reasons::FileLine(path, reason));
    m_MapWindow.GetHistory().MarkSaved(path);
    ShowMapState();
    Remember(cRecentFiles::Maps, path);
    return true;
}

bool cBrelAppWindow::SaveMapToItsFile() {
    const std::string path = m_MapWindow.GetHistory().GetPath();
    return path.empty() ? OnMapSave() : SaveMapTo(path);
}

// Yes saves (a failed or cancelled save cancels), No throws the changes away, Cancel goes back.
bool cBrelAppWindow::ConfirmDiscard() {
    if (!m_MapWindow.GetHistory().IsModified()) return true;
    switch (MessageBox("Save changes to the map?", "Zarn Map Editor", MB_YESNOCANCEL | MB_ICONWARNING)) {
    case IDYES: return SaveMapToItsFile();
    case IDNO: DropRecovery(); return true;
    default: return false;
    }
}
