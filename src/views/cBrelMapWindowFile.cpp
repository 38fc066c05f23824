// Loading and saving the map view's map. Neither loses a map: a failed load leaves the map
// being edited as it was, and a save replaces the file only once the whole map is on disk.
#include "views/cBrelMapWindow.h"

#include "Tool/support/SafeSave.h"
#include "Tool/map/ReadMapFile.h"

bool cBrelMapWindow::LoadMap(const char* path) {
    std::string reason;
    return LoadMap(path, reason);
}

// The file is read into a map of its own, so a file that fails to load costs the user
// nothing: the map being edited keeps its cells until the new ones are all there. They then
// change places, so the cells are read into one block and never copied, and the map that was
// edited becomes the load's undo step.
bool cBrelMapWindow::LoadMap(const char* path, std::string& reason) {
    cTileMap loaded;
    if (!ReadMapFile(path, false, loaded, reason)) return false;
    m_History.EndStroke();
    m_TileMap.SwapCells(loaded);
    m_History.RecordLoad(loaded, path);
    return true;
}

SaveResult cBrelMapWindow::SaveMap(const char* path, std::string& reason) { return SaveSafely(path, m_TileMap, reason); }
