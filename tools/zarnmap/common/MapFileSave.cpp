#include "MapFileSave.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "MapPath.h"
#include "Report.h"
#include "Tool/support/cFile.h"

namespace {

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
    // cFile keeps its stream to itself, and its closing tells nothing: flushing every stream
    // pushes out the bytes it still buffers while a failure can be seen.
    const bool saved = map.Save(file) && std::fflush(nullptr) == 0;
    file.Close();
    if (saved) return true;
    problem = path + ": cannot be written: " + Reason(errno);
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) std::remove(path.c_str());
    return false;
}
