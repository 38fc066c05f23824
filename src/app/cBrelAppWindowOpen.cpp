// Opening files without the file dialogs: those named on the command line at start and those
// dropped on the main window. A name ending in ".td" loads as the tile set, any other as the
// map, each exactly as the Load commands load a chosen file: unsaved changes of the map are
// offered for saving first, and a tile descriptor's folder becomes the current directory, as
// the open dialog makes it, so that the pictures it names are found from there.
#include "app/cBrelAppWindow.h"

#include <strings.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

bool NamesTileSet(const char* path) {
    const std::size_t length = std::strlen(path);
    return length >= 3 && strcasecmp(path + length - 3, ".td") == 0;
}

// The path from the current directory made absolute, so that it still names the same file once
// another file's folder has become the current directory; as it stands if that fails.
std::string Absolute(const char* path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    return error ? std::string(path) : absolute.string();
}

// A folder that cannot be entered stays as it is; the load then reports what it cannot read.
void EnterFolderOf(const std::string& path) {
    std::error_code error;
    fs::current_path(fs::path(path).parent_path(), error);
}

}  // namespace

void cBrelAppWindow::OpenFile(const char* path) {
    const std::string absolute = Absolute(path);
    if (NamesTileSet(path))
        OpenTileFile(absolute);
    else if (ConfirmDiscard())
        LoadMapFile(absolute.c_str());
}

void cBrelAppWindow::OpenTileFile(const std::string& path) {
    EnterFolderOf(path);
    LoadTileFile(path.c_str());
}

// The first "--" ends the options and names no file. Every name is made absolute first:
// opening a tile set changes the current directory.
void cBrelAppWindow::OpenCommandLineFiles() {
    std::vector<std::string> paths;
    bool optionsEnded = false;
    for (int i = 1; i < __argc; ++i) {
        if (!optionsEnded && std::string_view(__argv[i]) == "--")
            optionsEnded = true;
        else
            paths.push_back(Absolute(__argv[i]));
    }
    for (const std::string& path : paths) OpenFile(path.c_str());
}

void cBrelAppWindow::OnDropFiles(HDROP drop) {
    const UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        std::string path(DragQueryFileA(drop, i, nullptr, 0), '\0');
        DragQueryFileA(drop, i, path.data(), static_cast<UINT>(path.size() + 1));
        OpenFile(path.c_str());
    }
    DragFinish(drop);
}
