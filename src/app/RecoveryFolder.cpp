/*
 * Names the recovery files, turns a copy's details into text and back, and finds the copies of
 * editors that no longer run. The search takes a tag from each .info name, tests that tag's lock
 * and only then reads the copy. RecoveryInfoText and ReadRecoveryInfo share the three keys, so a
 * change to one must be matched in the other.
 */
#include "app/RecoveryFolder.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr char kMapKey[] = "map=";
constexpr char kTilesKey[] = "tiles=";
constexpr char kTimeKey[] = "time=";

bool Absolute(const char* path) { return path && path[0] == '/'; }

// The value is changed only when the key matches, so one line can be tried against several keys.
bool TakeValue(const std::string& line, const char* key, std::string& value) {
    if (!line.starts_with(key)) return false;
    value = line.substr(std::char_traits<char>::length(key));
    return true;
}

// An editor that ended, however it ended, holds its lock no more.
bool EditorEnded(const std::string& folder, const std::string& tag) {
    const int lock = open(RecoveryPath(folder, tag, ".lock").c_str(), O_RDONLY | O_CLOEXEC);
    // A lock file that cannot be opened counts as that of an ended editor.
    if (lock < 0) return true;
    // Tries without waiting; getting the lock proves that nobody holds it, and the close gives it
    // up again.
    const bool free = flock(lock, LOCK_EX | LOCK_NB) == 0;
    close(lock);
    return free;
}

bool ReadCopy(const std::string& folder, const std::string& tag, sRecoveryCopy& copy) {
    std::ifstream info(RecoveryPath(folder, tag, ".info"), std::ios::binary);
    std::ostringstream text;
    text << info.rdbuf();
    copy.tag = tag;
    copy.cells = RecoveryPath(folder, tag, ".map");
    return info && ReadRecoveryInfo(text.str(), copy) && fs::is_regular_file(copy.cells);
}

}  // namespace

std::string RecoveryFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    // An unset or relative variable is passed over for the next choice.
    if (Absolute(state)) return std::string(state) + "/zarn-map-editor/recovery";
    if (Absolute(home)) return std::string(home) + "/.local/state/zarn-map-editor/recovery";
    return "";
}

std::string RecoveryPath(const std::string& folder, const std::string& tag, const char* extension) {
    return folder + "/" + tag + extension;
}

// One line a value; a path with a line break in it is not kept.
std::string RecoveryInfoText(const sRecoveryCopy& copy) {
    const auto line = [](const char* key, const std::string& value) {
        // A path with a line break still yields its key, as in "map=" with nothing after it,
        // because the reader demands all three keys.
        return key + (value.find('\n') == std::string::npos ? value : std::string()) + "\n";
    };
    return line(kMapKey, copy.mapPath) + line(kTilesKey, copy.tilesPath) + line(kTimeKey, std::to_string(copy.time));
}

// The lines may come in any order and unknown ones are skipped. On false the copy may be partly
// filled.
bool ReadRecoveryInfo(const std::string& text, sRecoveryCopy& copy) {
    std::istringstream lines(text);
    std::string line, time;
    bool map = false, tiles = false, when = false;
    while (std::getline(lines, line)) {
        // TakeValue stands left of the || so that it runs for every line; a repeated key keeps its
        // last value.
        map = TakeValue(line, kMapKey, copy.mapPath) || map;
        tiles = TakeValue(line, kTilesKey, copy.tilesPath) || tiles;
        when = TakeValue(line, kTimeKey, time) || when;
    }
    if (!map || !tiles || !when) return false;
    char* end = nullptr;
    copy.time = static_cast<std::time_t>(std::strtoll(time.c_str(), &end, 10));
    // "12x" is refused because parsing stops at the x. Empty text needs its own test, as it would
    // otherwise pass as time 0.
    return !time.empty() && *end == '\0';
}

std::vector<sRecoveryCopy> FindEndedRecoveryCopies() {
    std::vector<sRecoveryCopy> copies;
    const std::string folder = RecoveryFolder();
    std::error_code error;
    if (folder.empty() || !fs::is_directory(folder, error)) return copies;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        // One .info stands for one copy, so the .map and .lock files beside it are not counted
        // again.
        if (entry.path().extension() != ".info") continue;
        const std::string tag = entry.path().stem();
        sRecoveryCopy copy;
        // This process's own running copy is left out too, since flock treats a second open of the
        // file as another holder.
        if (EditorEnded(folder, tag) && ReadCopy(folder, tag, copy)) copies.push_back(copy);
    }
    std::sort(copies.begin(), copies.end(), [](const sRecoveryCopy& a, const sRecoveryCopy& b) { return a.time < b.time; });
    return copies;
}

void DeleteRecoveryCopy(const std::string& folder, const std::string& tag) {
    // The results are ignored, so a file that is already gone does not keep the others from being
    // removed.
    for (const char* extension : {".map", ".info", ".lock"}) unlink(RecoveryPath(folder, tag, extension).c_str());
}
