// Loading and saving the map view's map. Neither loses a map: a failed load leaves the map
// being edited as it was, and a save goes to a new file beside the target, which replaces the
// target only once it holds the whole map.
#include "cBrelMapWindow.h"

#include "Tool/ReadMapFile.h"
#include "Tool/cFile.h"

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int WriteMode = 2;  // "wb"

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The target's permissions when it exists; otherwise those a newly created file would get.
mode_t ModeFor(const char* target) {
    struct stat status;
    if (stat(target, &status) == 0) return status.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Creates an empty file with a unique name in the target's folder.
bool CreateFileBeside(const char* target, std::string& temporary) {
    temporary = FolderOf(target) + ".zarn-save-XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) return false;
    const bool ready = fchmod(descriptor, ModeFor(target)) == 0;
    close(descriptor);
    if (!ready) std::remove(temporary.c_str());
    return ready;
}

// Every byte of the header and the cells has reached the file.
bool HoldsWholeMap(const std::string& path, const cTileMap& map) {
    struct stat status;
    const long long expected = 4 + 4LL * map.GetWidth() * map.GetHeight();
    return stat(path.c_str(), &status) == 0 && status.st_size == expected;
}

}  // namespace

bool cBrelMapWindow::LoadMap(const char* path) {
    std::string reason;
    return LoadMap(path, reason);
}

// The file is read into a map of its own, so a file that fails to load costs the user
// nothing: the map being edited keeps its cells until the new ones are all there. They then
// change places, so the cells are read into one block and never copied.
bool cBrelMapWindow::LoadMap(const char* path, std::string& reason) {
    cTileMap loaded;
    if (!ReadMapFile(path, false, loaded, reason)) return false;
    m_TileMap.Swap(loaded);
    return true;
}

bool cBrelMapWindow::SaveMap(const char* path) {
    std::string temporary;
    if (!CreateFileBeside(path, temporary)) return false;
    cFile file;
    file.SetPath(temporary.c_str());
    bool saved = file.Open(WriteMode) && m_TileMap.Save(file);
    file.Close();
    saved = saved && HoldsWholeMap(temporary, m_TileMap) && std::rename(temporary.c_str(), path) == 0;
    if (!saved) std::remove(temporary.c_str());
    return saved;
}
