/*
 * Takes a window through its whole life. CreateWindowExA checks class and parent, stores a record,
 * links it to the parent, gives it a host and a client size, and then lets RunCreation send the
 * creation messages. DestroyWindow goes the other way: messages first, children next, then the
 * host, menu, queued messages, timers and the record itself. The program's procedure may destroy
 * windows while it handles a message, so handles are looked up again at several points.
 */
#include "dialog/DialogClasses.h"
#include "window/Capture.h"
#include "window/Layout.h"
#include "window/Menu.h"
#include "window/Messages.h"
#include "window/Timers.h"
#include "window/WindowClass.h"
#include "window/WindowHost.h"

#include <algorithm>

namespace platform {

namespace {

// Where CW_USEDEFAULT puts and sizes a top-level window.
constexpr int kDefaultPosition = 32;
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;

// A default x also replaces y, and a default width also replaces the height: both defaults give
// {32, 32, 672, 512}. Negative sizes become 0, so the rectangle is never inverted.
RECT OuterRect(int x, int y, int width, int height) {
    if (x == CW_USEDEFAULT) x = y = kDefaultPosition;
    if (width == CW_USEDEFAULT) {
        width = kDefaultWidth;
        height = kDefaultHeight;
    }
    return {x, y, x + std::max(width, 0), y + std::max(height, 0)};
}

std::unique_ptr<Window> NewWindow(WindowClass& windowClass, const CREATESTRUCTA& create) {
    auto window = std::make_unique<Window>();
    window->windowClass = &windowClass;
    window->procedure = windowClass.info.lpfnWndProc;
    window->instance = create.hInstance;
    // The window starts hidden whatever the caller asked for; CreateWindowExA shows it through
    // ShowWindow once creation has succeeded.
    window->style = static_cast<DWORD>(create.style) & ~WS_VISIBLE;
    window->exStyle = create.dwExStyle;
    window->text = create.lpszName ? create.lpszName : "";
    window->parent = create.hwndParent;
    window->rect = OuterRect(create.x, create.y, create.cx, create.cy);
    window->normalRect = window->rect;
    window->bars[SB_HORZ].shown = (create.style & WS_HSCROLL) != 0;
    window->bars[SB_VERT].shown = (create.style & WS_VSCROLL) != 0;
    // The menu argument has two meanings: a child's control id, or the menu of any other window,
    // where null falls back to the class menu.
    if (window->IsChild())
        window->id = reinterpret_cast<UINT_PTR>(create.hMenu);
    else
        window->menu = create.hMenu ? create.hMenu : LoadClassMenu(windowClass);
    return window;
}

// The messages of creation; false when the program refused it.
bool RunCreation(Window& window, CREATESTRUCTA& create) {
    HWND handle = window.handle;
    // Points at the record's own copy of the title, so the program sees an empty string where the
    // caller passed null.
    create.lpszName = window.text.c_str();
    // The two messages refuse differently: WM_NCCREATE with 0, WM_CREATE with -1.
    if (!SendToWindow(window, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create))) return false;
    // The handler may have destroyed the window, and then the reference must not be touched again.
    if (!FindWindow(handle)) return false;
    if (SendToWindow(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) return false;
    if (!FindWindow(handle)) return false;
    POINT position = MovePosition(window);
    SendToWindow(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(window.clientWidth, window.clientHeight));
    if (FindWindow(handle)) SendToWindow(window, WM_MOVE, 0, MAKELPARAM(position.x, position.y));
    return FindWindow(handle) != nullptr;
}

void DetachFromParent(Window& window) {
    if (!window.IsChild()) return;
    if (Window* parent = FindWindow(window.parent)) std::erase(parent->children, window.handle);
}

}  // namespace

}  // namespace platform

using namespace platform;

HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width,
                            int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID createParams) {
    // The control classes are there from the start, as the platform's own.
    RegisterDialogClasses();
    WindowClass* windowClass = FindWindowClass(className);
    if (!windowClass) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    if (parent && !FindWindow(parent)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    if ((style & WS_CHILD) && !parent) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // The structure lists height before width and y before x, the reverse of this function's
    // parameters.
    CREATESTRUCTA create{createParams, instance, menu, parent, height, width, y, x,
                         static_cast<LONG>(style), title, className, exStyle};
    Window& window = AddWindow(NewWindow(*windowClass, create));
    HWND handle = window.handle;
    if (window.IsChild()) FindWindow(parent)->children.push_back(handle);
    HostFactory factory = windowClass->hostFactory ? windowClass->hostFactory : CreateStandardHost;
    window.host = factory(window);
    // Must come before RunCreation, whose WM_SIZE reports the client size.
    RecomputeClientSize(window);
    if (!RunCreation(window, create)) {
        // A refused window is taken down in full, with WM_DESTROY and WM_NCDESTROY; one that the
        // program destroyed itself is already gone.
        if (FindWindow(handle)) DestroyWindow(handle);
        return nullptr;
    }
    if (style & WS_VISIBLE) ShowWindow(handle, SW_SHOW);
    return handle;
}

BOOL WINAPI DestroyWindow(HWND handle) {
    Window* window = FindWindow(handle);
    if (!window || window->destroying) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // Makes a nested DestroyWindow from one of the handlers below fail instead of tearing the
    // window down twice.
    window->destroying = true;
    if (window->style & WS_VISIBLE) ShowWindow(handle, SW_HIDE);
    if (GetCapture() == handle) ReleaseCapture();
    SendToWindow(*window, WM_DESTROY, 0, 0);
    // Children go after their parent has heard WM_DESTROY; those it destroyed itself are gone.
    std::vector<HWND> children = FindWindow(handle)->children;
    // Walks a copy, because each child erases itself from the parent's list as it goes.
    for (HWND child : children)
        if (FindWindow(child)) DestroyWindow(child);
    window = FindWindow(handle);
    SendToWindow(*window, WM_NCDESTROY, 0, 0);
    window = FindWindow(handle);
    DetachFromParent(*window);
    if (window->host) window->host->Detach();
    // A child holds an id instead of a menu, so only other windows have one to destroy.
    if (!window->IsChild() && window->menu) DestroyMenu(window->menu);
    // Queued messages, timers, capture and focus are cleared while the handle still has its
    // record, so none of them outlives the window.
    DropMessagesFor(handle);
    KillTimersOf(handle);
    ForgetWindowFocus(handle);
    RemoveWindow(handle);
    return TRUE;
}
