// Opening files without the file dialogs: those named on the command line at start and those
// dropped on the main window. A name ending in ".td" loads as the tile set, any other as the
// map, each exactly as the Load commands load a chosen file: unsaved changes of the map are
// offered for saving first.
#include "app/cBrelAppWindow.h"

#include <strings.h>

#include <cstring>
#include <string>
#include <string_view>

namespace {

bool NamesTileSet(const char* path) {
    const std::size_t length = std::strlen(path);
    return length >= 3 && strcasecmp(path + length - 3, ".td") == 0;
}

}  // namespace

void cBrelAppWindow::OpenFile(const char* path) {
    if (NamesTileSet(path))
        LoadTileFile(path);
    else if (ConfirmDiscard())
        LoadMapFile(path);
}

// The first "--" ends the options and names no file.
void cBrelAppWindow::OpenCommandLineFiles() {
    bool optionsEnded = false;
    for (int i = 1; i < __argc; ++i) {
        if (!optionsEnded && std::string_view(__argv[i]) == "--")
            optionsEnded = true;
        else
            OpenFile(__argv[i]);
    }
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
