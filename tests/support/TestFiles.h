// Files the tests, benchmarks and fuzz targets write and read: whole files as bytes or text,
// numbers in the files' little-endian order, .map files, paths in the temporary folder, folders
// of their own and the samples' folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Tool/map/cMapCell.h"

namespace test_support {

using Bytes = std::vector<std::uint8_t>;

// Appends the `size` low bytes of `value`, the lowest first.
void PutLittleEndian(Bytes& out, std::uint64_t value, int size);

// Replaces the file's content with `bytes`; false when it cannot be written.
bool WriteBytes(const std::string& path, const Bytes& bytes);
// The file's bytes, or its text; empty when it cannot be read.
Bytes ReadBytes(const std::string& path);
std::string ReadText(const std::string& path);

// A path in a temporary folder of this process's own, which is removed when the process ends.
std::string TempPath(const std::string& name);
// Writes `bytes` to TempPath(name) and returns that path.
std::string WriteTempFile(const std::string& name, const Bytes& bytes);

// A .map file: width and height, then each cell's tile index and extra field, row by row.
Bytes MapFileBytes(int width, int height, const std::vector<cMapCell>& cells);

// A folder of its own under the system's temporary folder, made with the object and removed
// with everything in it when the object goes; the owner's permissions on it come back first,
// so that a test that took them away leaves nothing behind either. Empty paths when the
// folder could not be made.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_Path; }
    std::string Path(const std::string& name) const { return m_Path + "/" + name; }

private:
    std::string m_Path;
};

// ZARN_SAMPLES when it is set, else samples/ of this source tree.
std::filesystem::path SamplesFolder();

}  // namespace test_support
