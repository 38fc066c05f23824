// What an open or save request asks for and what its answer must look like, apart from the
// dialog that shows it: the filter list, the default extension, the existence checks and the
// chosen path written back into the caller's structure.
#pragma once

#include <commdlg.h>

#include <string>
#include <vector>

namespace platform {

struct FileFilter {
    std::string description;
    std::vector<std::string> patterns;  // "*.map"; several were separated by ';'
};

// Reads the list of zero-terminated (description, pattern) strings that ends in an extra zero.
std::vector<FileFilter> ReadFilterList(const char* list);

// Appends '.' and `extension` when the path's last component has no extension at all.
std::string AddDefaultExtension(const std::string& path, const char* extension);

enum class ChoiceProblem { None, PathMissing, FileMissing };

// Checks a chosen path against OFN_PATHMUSTEXIST and OFN_FILEMUSTEXIST.
ChoiceProblem CheckChoice(const std::string& path, DWORD flags);

// Writes the chosen path, its offsets and the filter chosen into the request and, without
// OFN_NOCHANGEDIR, makes the path's folder the current directory. When lpstrFile cannot
// hold the path, stores the needed size in its first two characters and returns false.
bool StoreChoice(OPENFILENAMEA& request, const std::string& path, DWORD filterIndex);

// The reason for the last failed request, read by CommDlgExtendedError; 0 after a cancel.
void SetFileDialogError(DWORD error);
DWORD GetFileDialogError();

}  // namespace platform
