/*
 * Keeps dropped file names behind an HDROP, which is simply a pointer to a heap record. MakeDrop
 * allocates it, DragQueryFileA reads it and DragFinish deletes it, so a handle must come from
 * MakeDrop and is dead after DragFinish. DragAcceptFiles only sets the window's style bit and
 * tells its host.
 */
#include "shell/DropList.h"

#include "window/Window.h"
#include "window/WindowHost.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

struct DropList {
    std::vector<std::string> paths;
};

DropList* ListOf(HDROP drop) { return reinterpret_cast<DropList*>(drop); }

}  // namespace

HDROP MakeDrop(std::vector<std::string> paths) {
    return reinterpret_cast<HDROP>(new DropList{std::move(paths)});
}

}  // namespace platform

using namespace platform;

void WINAPI DragAcceptFiles(HWND handle, BOOL accept) {
    Window* window = FindWindow(handle);
    if (!window) return;
    if (accept)
        window->exStyle |= WS_EX_ACCEPTFILES;
    else
        window->exStyle &= ~static_cast<DWORD>(WS_EX_ACCEPTFILES);
    if (window->host) window->host->UpdateAcceptFiles();
}

UINT WINAPI DragQueryFileA(HDROP drop, UINT index, LPSTR buffer, UINT capacity) {
    const DropList* list = ListOf(drop);
    if (!list) return 0;
    if (index == 0xFFFFFFFFu) return static_cast<UINT>(list->paths.size());
    if (index >= list->paths.size()) return 0;
    const std::string& path = list->paths[index];
    // The length excludes the terminator, so a caller needs one byte more for its buffer.
    if (!buffer) return static_cast<UINT>(path.size());
    if (capacity == 0) return 0;
    // One byte is kept for the terminator: a six-byte path with capacity 4 copies three bytes and
    // returns 3.
    const std::size_t count = std::min<std::size_t>(path.size(), capacity - 1);
    std::memcpy(buffer, path.data(), count);
    buffer[count] = '\0';
    return static_cast<UINT>(count);
}

void WINAPI DragFinish(HDROP drop) { delete ListOf(drop); }
