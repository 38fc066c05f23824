#include "TilesProgram.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "Report.h"

namespace {

constexpr const char* kTilesProgramName = "zarnmap-tiles";

// zarnmap-tiles in the folder of this program's own file, wherever it was started from.
std::string TilesProgramPath() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : (self.parent_path() / kTilesProgramName).string();
}

}  // namespace

int RunInTilesProgram(const CommandArguments& arguments) {
    const std::string program = TilesProgramPath();
    if (program.empty()) return Fail(std::string("cannot find ") + kTilesProgramName + ": this program's own path is unknown");
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& word : arguments.words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    return Fail(program + " could not be started: " + SystemError(errno));
}
