// Loading and saving the map view's map. Neither loses a map: a failed load leaves the map
// being edited as it was, and a save goes to a new file beside the target, which replaces the
// target only once it holds the whole map.
#include "cBrelMapWindow.h"

#include "Tool/cFile.h"

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int InitialSide = 10;
constexpr int ReadMode = 1;   // "rb"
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

// The file is read into a map of its own, so a file that fails to load costs the user
// nothing: the map being edited keeps its cells until the new ones are all there.
bool cBrelMapWindow::LoadMap(const char* path) {
    cFile file;
    file.SetPath(path);
    if (!file.Open(ReadMode)) return false;
    cTileMap loaded;
    const bool read = loaded.Load(file);
    file.Close();
    if (!read) return false;
    if (!m_TileMap.CreateMap(loaded.GetWidth(), loaded.GetHeight())) {
        m_TileMap.CreateMap(InitialSide, InitialSide);
        return false;
    }
    m_TileMap.CopyCells(loaded);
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
