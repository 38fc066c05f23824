#include "TilesProgram.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "Report.h"
#include "Tool/support/LoadReasons.h"

namespace {

constexpr const char* kTilesProgramName = "zarnmap-tiles";

// Where an installed zarnmap finds its helper, relative to its own folder (the install's
// helper folder as seen from its program folder).
constexpr const char* kInstalledHelperFolder = ZARNMAP_TILES_FROM_BIN;

// The installed helper place, then the folder of this program's own file, which is where the
// build folder keeps both programs. Empty when this program's own path is unknown.
std::vector<std::filesystem::path> TilesProgramCandidates() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    const std::filesystem::path folder = self.parent_path();
    return {(folder / kInstalledHelperFolder / kTilesProgramName).lexically_normal(), folder / kTilesProgramName};
}

}  // namespace

int RunInTilesProgram(const CommandArguments& arguments) {
    const std::vector<std::filesystem::path> candidates = TilesProgramCandidates();
    if (candidates.empty())
        return Fail(std::string("cannot find ") + kTilesProgramName + ": this program's own path is unknown");
    for (const std::filesystem::path& candidate : candidates) {
        if (access(candidate.c_str(), X_OK) != 0) continue;
        std::vector<char*> argv{const_cast<char*>(candidate.c_str())};
        for (const std::string& word : arguments.words) argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        execv(candidate.c_str(), argv.data());
        return Fail(candidate.string() + " could not be started: " + reasons::SystemReason(errno));
    }
    return Fail(std::string("cannot find ") + kTilesProgramName + " in " + candidates[0].parent_path().string() +
                " or " + candidates[1].parent_path().string());
}
