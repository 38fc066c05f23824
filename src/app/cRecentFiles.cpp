#include "app/cRecentFiles.h"

#include "Tool/support/SafeSave.h"
#include "Tool/support/cFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

namespace fs = std::filesystem;

constexpr const char* kWords[cRecentFiles::KindCount] = {"map", "tile"};

// The editor's configuration folder: $XDG_CONFIG_HOME (when it is an absolute path, as the
// base directory rules ask) or ~/.config, then zarn-map-editor. Empty without a home.
fs::path ConfigFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') return fs::path(config) / "zarn-map-editor";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return fs::path(home) / ".config" / "zarn-map-editor";
    return {};
}

fs::path ListPath() {
    const fs::path folder = ConfigFolder();
    return folder.empty() ? folder : folder / "recent";
}

// The folder and the ones above it that are missing, private to the user as the base
// directory rules ask; false when it is not there afterwards.
bool MakeFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error)) return true;
    if (folder.has_parent_path() && folder.parent_path() != folder && !MakeFolder(folder.parent_path())) return false;
    return mkdir(folder.c_str(), 0700) == 0 || fs::is_directory(folder, error);
}

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

}  // namespace

void cRecentFiles::Read() {
    for (std::vector<std::string>& files : m_Files) files.clear();
    const fs::path path = ListPath();
    if (path.empty()) return;
    cFile file(path.c_str());
    std::string reason;
    if (file.OpenToRead(false, reason)) Load(file);
    file.Close();
    DropMissing();
}

void cRecentFiles::Add(Kind kind, const std::string& path) {
    // A line break would split the list's line; such a name is not remembered.
    if (path.empty() || path.front() != '/' || path.find('\n') != std::string::npos) return;
    std::vector<std::string>& files = m_Files[kind];
    files.erase(std::remove(files.begin(), files.end(), path), files.end());
    files.insert(files.begin(), path);
    DropMissing();
    Write();
}

void cRecentFiles::Clear(Kind kind) {
    m_Files[kind].clear();
    Write();
}

void cRecentFiles::DropMissing() {
    for (std::vector<std::string>& files : m_Files) {
        files.erase(std::remove_if(files.begin(), files.end(), [](const std::string& path) { return !Exists(path); }),
                    files.end());
        if (files.size() > MaxFiles) files.resize(MaxFiles);
    }
}

bool cRecentFiles::Load(cFile& file) {
    std::string text;
    char buffer[4096];
    // A list holds a few lines; a larger file is read no further than this.
    constexpr std::size_t kMostBytes = 1 << 20;
    for (std::int32_t got; text.size() < kMostBytes && (got = file.Read(buffer, 1, sizeof(buffer))) > 0;)
        text.append(buffer, got);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        for (int kind = 0; kind < KindCount; ++kind) {
            const std::string word = std::string(kWords[kind]) + " ";
            std::vector<std::string>& files = m_Files[kind];
            if (line.starts_with(word + "/")) files.push_back(line.substr(word.size()));
        }
    }
    return true;
}

bool cRecentFiles::Save(cFile& file) const {
    std::string text;
    for (int kind = 0; kind < KindCount; ++kind)
        for (const std::string& path : m_Files[kind]) text += std::string(kWords[kind]) + " " + path + "\n";
    return file.Write(text.data(), 1, static_cast<int>(text.size())) == static_cast<std::int32_t>(text.size());
}

// A list that cannot be written stays as it is in memory; the editor goes on without it.
void cRecentFiles::Write() const {
    const fs::path path = ListPath();
    if (path.empty() || !MakeFolder(path.parent_path())) return;
    std::string reason;
    SaveSafely(path.c_str(), *this, reason);
}
