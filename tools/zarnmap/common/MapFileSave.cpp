#include "MapFileSave.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "MapPath.h"
#include "Report.h"
#include "Tool/cFile.h"

namespace {

// Every byte of the header and the cells reached a regular file, which a write buffered until
// the file's closing would not otherwise tell. Pipes and devices take what they take.
bool HoldsWholeMap(const std::string& path, const cTileMap& map) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return true;
    const auto size = std::filesystem::file_size(path, error);
    return !error && size == 4 + 4ULL * map.GetWidth() * map.GetHeight();
}

std::string Reason(int error) { return error != 0 ? SystemError(error) : "the file took fewer bytes than the map holds"; }

}  // namespace

bool SaveMapFile(const std::string& path, const cTileMap& map, std::string& problem) {
    if (!FitsMapPath(path, problem)) return false;
    cFile file;
    file.SetPath(path.c_str());
    errno = 0;
    if (!file.Open(2)) {
        problem = path + ": cannot be written: " + Reason(errno);
        return false;
    }
    bool saved = map.Save(file);
    file.Close();
    saved = saved && HoldsWholeMap(path, map);
    if (saved) return true;
    problem = path + ": cannot be written: " + Reason(errno);
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) std::remove(path.c_str());
    return false;
}
