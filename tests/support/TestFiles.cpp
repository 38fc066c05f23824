/*
 * Reads and writes whole files, encodes numbers and map files as bytes, and hands out temporary
 * paths that are cleaned up by destructors. TempPath shares one folder across the process, while
 * each TempFolder owns a separate one. MapFileBytes builds on PutLittleEndian, and WriteTempFile
 * on TempPath and WriteBytes.
 */
#include "support/TestFiles.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace test_support {

namespace {

// The folder of this process's temporary files: made at the first path asked for, and removed
// with what is left in it when the process ends (not by a forked child that exits).
class ProcessFolder {
public:
    ProcessFolder()
        : m_Owner(getpid()), m_Path(std::filesystem::temp_directory_path() / ("zarn-" + std::to_string(m_Owner))) {
        std::filesystem::create_directories(m_Path);
    }
    ~ProcessFolder() {
        // The error_code overload reports failure without throwing a filesystem error out of the
        // destructor.
        std::error_code ignored;
        if (getpid() == m_Owner) std::filesystem::remove_all(m_Path, ignored);
    }
    ProcessFolder(const ProcessFolder&) = delete;
    ProcessFolder& operator=(const ProcessFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

private:
    // Declared before m_Path, whose initializer reads it.
    pid_t m_Owner;
    std::filesystem::path m_Path;
};

}  // namespace

void PutLittleEndian(Bytes& out, std::uint64_t value, int size) {
    // For example, 0x0102 with size 2 appends 02, then 01. The size may be at most 8, since a
    // shift by 64 bits is undefined.
    for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

bool WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing first lets a failure to write buffered data show in the result.
    return static_cast<bool>(out.flush());
}

Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string TempPath(const std::string& name) {
    static const ProcessFolder folder;
    return (folder.Path() / name).string();
}

std::string WriteTempFile(const std::string& name, const Bytes& bytes) {
    const std::string path = TempPath(name);
    WriteBytes(path, bytes);
    return path;
}

// The sides keep their low 16 bits, so 65537 is stored as 1. Cells are written as given, without
// comparing their count to width x height.
Bytes MapFileBytes(int width, int height, const std::vector<cMapCell>& cells) {
    Bytes bytes;
    PutLittleEndian(bytes, static_cast<std::uint16_t>(width), 2);
    PutLittleEndian(bytes, static_cast<std::uint16_t>(height), 2);
    for (const cMapCell& cell : cells) {
        PutLittleEndian(bytes, cell.tileIndex, 2);
        PutLittleEndian(bytes, cell.extra, 2);
    }
    return bytes;
}

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zarn-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the pattern is a real path only once it succeeds.
    if (mkdtemp(pattern.data())) m_Path = pattern;
}

TempFolder::~TempFolder() {
    if (m_Path.empty()) return;
    std::error_code ignored;
    // Adds the owner's bits to the folder itself, because remove_all must list it and delete
    // entries in it.
    std::filesystem::permissions(m_Path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_Path, ignored);
}

std::filesystem::path SamplesFolder() {
    if (const char* samples = std::getenv("ZARN_SAMPLES")) return samples;
    return std::filesystem::path(__FILE__).parent_path() / "../../samples";
}

}  // namespace test_support
