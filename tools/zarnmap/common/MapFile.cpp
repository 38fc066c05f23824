#include "MapFile.h"

#include <cerrno>
#include <filesystem>

#include "MapPath.h"
#include "Report.h"
#include "Tool/cFile.h"

namespace {

constexpr int kHeaderSize = 4;
constexpr long long kCellSize = 4;

int Side(const unsigned char* bytes) { return bytes[0] | bytes[1] << 8; }

// Why cTileMap::Load refused the file, from its header and its length.
std::string WhyNotLoaded(cFile& file) {
    unsigned char header[kHeaderSize];
    const bool whole = file.Read(header, kHeaderSize, 1) == 1;
    const long long remaining = file.GetRemainingLength();
    if (!whole) return "not a map file: shorter than the 4-byte header";
    const int width = Side(header);
    const int height = Side(header + 2);
    if (width == 0 || height == 0) return "not a map file: the header gives a side of 0";
    const long long cells = static_cast<long long>(width) * height;
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (remaining < cells * kCellSize)
        return "not a map file: the header announces " + size + " cells, the file holds only " +
               std::to_string(remaining / kCellSize);
    return "the " + size + " cells do not fit in memory";
}

}  // namespace

bool LoadMapFile(const std::string& path, cTileMap& map, std::string& problem) {
    if (!FitsMapPath(path, problem)) return false;
    cFile file;
    file.SetPath(path.c_str());
    errno = 0;
    if (!file.Open(1)) {
        problem = path + ": cannot be opened: " + SystemError(errno);
        return false;
    }
    if (map.Load(file)) return true;
    // A folder opens for reading here, and then reads nothing.
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        problem = path + ": is a folder, not a map file";
        return false;
    }
    file.Seek(0, 0);
    problem = path + ": " + WhyNotLoaded(file);
    return false;
}
