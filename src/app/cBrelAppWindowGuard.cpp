// Saving the map to its own file and the question before unsaved changes are thrown away.
#include "app/cBrelAppWindow.h"

#include "Tool/support/LoadReasons.h"

bool cBrelAppWindow::SaveMapTo(const std::string& path) {
    std::string reason;
    if (!m_MapWindow.SaveMap(path.c_str(), reason)) {
        ShowError("Map Descripter could not saved.", reasons::FileLine(path, reason));
        return false;
    }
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
    case IDNO: return true;
    default: return false;
    }
}
