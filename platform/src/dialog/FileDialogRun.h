// One open or save dialog as the layer shows it, read from the caller's request.
#pragma once

#include "dialog/FileRequest.h"

#include <string>
#include <vector>

namespace platform {

struct FileDialogRun {
    HWND owner = nullptr;
    bool save = false;
    std::vector<FileFilter> filters;
    int filterIndex = 0;        // 0-based, into filters
    std::string initialName;    // the file system's bytes
    std::string initialFolder;  // empty: the current directory
    std::string title;          // code page 949; empty: the platform's default title
    std::string defaultExtension;
    DWORD flags = 0;
};

// Shows the dialog and runs the modal loop until it is answered. True with the chosen path
// (default extension added, existence checks passed) and the 0-based filter then chosen.
bool RunFileDialog(const FileDialogRun& run, std::string* chosen, int* chosenFilter);

}  // namespace platform
