#include "MapFileSave.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "MapPath.h"
#include "Report.h"
#include "Tool/support/cFile.h"

namespace {

std::string Reason(int error) {
    if (error == ENXIO) return "a named pipe that nothing reads";
    return error != 0 ? SystemError(error) : "the file took fewer bytes than the map holds";
}

// A named pipe is written only while something reads it: opened without waiting, it fails at
// once (ENXIO) when nothing does, where an ordinary open would wait for ever.
bool Open(cFile& file, const std::string& path) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0 || !S_ISFIFO(status.st_mode)) return file.Open(2);
    const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (file.Adopt(fd, 2)) return true;
    close(fd);
    return false;
}

}  // namespace

bool SaveMapFile(const std::string& path, const cTileMap& map, std::string& problem) {
    if (!FitsMapPath(path, problem)) return false;
    cFile file;
    file.SetPath(path.c_str());
    errno = 0;
    if (!Open(file, path)) {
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
