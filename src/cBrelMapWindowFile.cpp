// Loading and saving the map view's map. Neither loses a map: a failed load leaves the map
// being edited as it was, and a save replaces the file only once the whole map is on disk.
#include "cBrelMapWindow.h"

#include "SafeSave.h"
#include "Tool/cFile.h"

namespace {

constexpr int ReadMode = 1;  // "rb"

}  // namespace

// The file is read into a map of its own, so a file that fails to load costs the user
// nothing: the map being edited keeps its cells until the new ones are all there. Then the
// two exchange their cells, and the map that was edited becomes the load's undo step.
bool cBrelMapWindow::LoadMap(const char* path) {
    cFile file;
    file.SetPath(path);
    if (!file.Open(ReadMode)) return false;
    cTileMap loaded;
    const bool read = loaded.Load(file);
    file.Close();
    if (!read) return false;
    m_History.EndStroke();
    m_TileMap.SwapCells(loaded);
    m_History.RecordLoad(loaded, path);
    return true;
}

bool cBrelMapWindow::SaveMap(const char* path, std::string& reason) { return SaveSafely(path, m_TileMap, reason); }
