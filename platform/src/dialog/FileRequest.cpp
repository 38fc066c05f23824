/*
 * Does the parts of a file request that need no window: parsing the filter list, completing and
 * checking a path, and writing the choice back. Paths are split at the last '/', and one
 * process-wide value holds the latest error.
 */
#include "dialog/FileRequest.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

DWORD g_lastFileDialogError = 0;

// Drops all spaces and empty pieces: "*.bmp; *.dib;" gives "*.bmp" and "*.dib".
std::vector<std::string> SplitPatterns(const char* text) {
    std::vector<std::string> patterns;
    std::string current;
    for (const char* p = text;; ++p) {
        if (*p == ';' || *p == '\0') {
            if (!current.empty()) patterns.push_back(current);
            current.clear();
            if (*p == '\0') return patterns;
        } else if (*p != ' ') {
            current += *p;
        }
    }
}

std::string::size_type NameStart(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

// A bare name gives ".", "/a.map" keeps the root "/", and "/maps/a.map" gives "/maps".
std::filesystem::path FolderOf(const std::string& path) {
    const auto start = NameStart(path);
    if (start == 0) return ".";
    return path.substr(0, start == 1 ? 1 : start - 1);
}

// With the error_code overload, a path that cannot be queried counts as missing instead of
// throwing.
bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

}  // namespace

std::vector<FileFilter> ReadFilterList(const char* list) {
    std::vector<FileFilter> filters;
    if (!list) return filters;
    while (*list) {
        const char* description = list;
        const char* pattern = description + std::strlen(description) + 1;
        // A description without a pattern ends the list. Here `pattern` may already be at the
        // closing zero, and stepping on would read beyond the list.
        if (!*pattern) break;
        filters.push_back({description, SplitPatterns(pattern)});
        list = pattern + std::strlen(pattern) + 1;
    }
    return filters;
}

std::string AddDefaultExtension(const std::string& path, const char* extension) {
    if (!extension || !*extension) return path;
    // The search starts at the name, so a dot in a folder does not count: "/v1.2/town" with "map"
    // becomes "/v1.2/town.map". A name ending in a dot stays as it is.
    if (path.find('.', NameStart(path)) != std::string::npos) return path;
    return path + "." + extension;
}

ChoiceProblem CheckChoice(const std::string& path, DWORD flags) {
    if ((flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) && !std::filesystem::is_directory(FolderOf(path)))
        return ChoiceProblem::PathMissing;
    if ((flags & OFN_FILEMUSTEXIST) && !Exists(path)) return ChoiceProblem::FileMissing;
    return ChoiceProblem::None;
}

bool StoreChoice(OPENFILENAMEA& request, const std::string& path, DWORD filterIndex) {
    if (path.size() + 1 > request.nMaxFile) {
        // A one-byte buffer has no room for the size and is left untouched.
        if (request.nMaxFile >= 2) {
            const WORD needed = static_cast<WORD>(path.size() + 1);
            std::memcpy(request.lpstrFile, &needed, sizeof needed);
        }
        SetFileDialogError(FNERR_BUFFERTOOSMALL);
        return false;
    }
    std::memcpy(request.lpstrFile, path.c_str(), path.size() + 1);
    const auto nameStart = NameStart(path);
    const auto dot = path.rfind('.');
    request.nFileOffset = static_cast<WORD>(nameStart);
    // For "/maps/a.map" the name starts at 6 and the extension at 8. Without a dot in the name the
    // offset is that of the terminator, and after a trailing dot it is 0.
    if (dot == std::string::npos || dot < nameStart)
        request.nFileExtension = static_cast<WORD>(path.size());
    else
        request.nFileExtension = dot + 1 == path.size() ? 0 : static_cast<WORD>(dot + 1);
    request.nFilterIndex = filterIndex;
    if (!(request.Flags & OFN_NOCHANGEDIR)) {
        // A failed change of directory is ignored; the choice is already stored and still counts
        // as a success.
        std::error_code error;
        std::filesystem::current_path(FolderOf(path), error);
    }
    SetFileDialogError(0);
    return true;
}

void SetFileDialogError(DWORD error) { g_lastFileDialogError = error; }

DWORD GetFileDialogError() { return g_lastFileDialogError; }

}  // namespace platform
