/*
 * Ties each object to one platform window through the window's user-data slot. Create publishes
 * the object in a global; the window's first message makes StaticWndProc store it in the slot and
 * set m_hWnd, and later messages find it there and go to the virtual WndProc. m_hWnd is the state
 * the wrappers below share, and DefaultProc and DestroyWindowOnce set it to null once the window
 * is gone. Scroll messages are answered here too, by moving the scroll bar and repainting.
 */
#include "Tool/window/cWindow.h"

#include "Tool/window/cApp.h"

cWindow* g_pWindowBeingCreated = nullptr;

cWindow::cWindow() : m_hWnd(nullptr) {}

const char* cWindow::GetClassName() { return nullptr; }

// The base's own Destroy, not the virtual one: the derived part is gone already. For the same
// reason the window's last messages (WM_DESTROY among them) must not reach WndProc, a pure
// virtual by now: the window is handed to default processing before it is destroyed.
cWindow::~cWindow() {
    if (m_hWnd) {
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcA));
        SetWindowLongPtrA(m_hWnd, GWL_USERDATA, 0);
    }
    DestroyWindowOnce();
}

void cWindow::Destroy() { DestroyWindowOnce(); }

void cWindow::DestroyWindowOnce() {
    // The handle is null when no window was made or when WM_DESTROY has already passed through
    // DefaultProc, so a repeated call does nothing.
    if (!m_hWnd) return;
    DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
}

bool cWindow::RegisterWindowClass(const char* className, UINT classStyle, HICON icon, HCURSOR cursor,
                                  HBRUSH background, const char* menuName) {
    WNDCLASSEX windowClass;
    windowClass.cbSize = sizeof(WNDCLASSEX);
    windowClass.style = classStyle;
    // Every class registered here shares this procedure, which is what lets one lookup serve all
    // window objects.
    windowClass.lpfnWndProc = StaticWndProc;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = 0;
    windowClass.hInstance = g_hInstance;
    windowClass.hIcon = icon;
    windowClass.hCursor = cursor;
    windowClass.hbrBackground = background;
    windowClass.lpszMenuName = menuName;
    windowClass.lpszClassName = className;
    windowClass.hIconSm = icon;
    return RegisterClassExA(&windowClass) != 0;
}

bool cWindow::Create(DWORD exStyle, const char* title, DWORD style, int x, int y, int clientWidth,
                     int clientHeight, cWindow* parent, HMENU menu) {
    // Set just before creation, because messages arrive while CreateWindowExA is still running. A
    // window created inside another's WM_CREATE overwrites it, but the outer one is already bound
    // by then.
    g_pWindowBeingCreated = this;
    RECT rect = {0, 0, clientWidth, clientHeight};
    // A menu taken from the window class gets no allowance: only a menu handle counts.
    BOOL menuAllowance = !(style & WS_CHILD) && menu != nullptr;
    // Grows the client rectangle by the frame, possibly to negative left and top, so the window
    // size is a difference. If (0, 0, 400, 300) became (-8, -31, 408, 308), the window would be
    // 416 by 339.
    AdjustWindowRectEx(&rect, style, menuAllowance, exStyle);
    m_hWnd = CreateWindowExA(exStyle, GetClassName(), title, style, x, y, rect.right - rect.left,
                             rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr, menu, g_hInstance, nullptr);
    return m_hWnd != nullptr;
}

LRESULT CALLBACK cWindow::StaticWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    cWindow* object = FromHandle(window);
    if (!object) {
        // The window's first message: bind it to the object being created.
        SetWindowLongPtrA(window, GWL_USERDATA, reinterpret_cast<LONG_PTR>(g_pWindowBeingCreated));
        object = g_pWindowBeingCreated;
        // Set now rather than when CreateWindowExA returns, since a WM_CREATE handler already
        // needs the handle.
        object->m_hWnd = window;
    }
    return object->WndProc(message, wParam, lParam);
}

LRESULT cWindow::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Copied first, because WM_DESTROY clears the member while default processing of that same
    // message still needs the handle.
    HWND window = m_hWnd;
    if (message == WM_DESTROY) m_hWnd = nullptr;
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT cWindow::OnHScroll(WPARAM wParam, LPARAM) { return OnScroll(SB_HORZ, wParam); }

LRESULT cWindow::OnVScroll(WPARAM wParam, LPARAM) { return OnScroll(SB_VERT, wParam); }

LRESULT cWindow::OnScroll(int bar, WPARAM wParam) {
    SCROLLINFO info;
    info.cbSize = sizeof(SCROLLINFO);
    info.fMask = SIF_ALL;
    GetScrollInfo(bar, info);
    const int thumb = HIWORD(wParam);
    switch (LOWORD(wParam)) {
    case SB_LINEUP: info.nPos -= 1; break;
    case SB_LINEDOWN: info.nPos += 1; break;
    // A page step uses the bar's own page size: position 10 with a page of 5 goes to 5 here, and
    // to 15 for SB_PAGEDOWN.
    case SB_PAGEUP: info.nPos -= static_cast<int>(info.nPage); break;
    case SB_PAGEDOWN: info.nPos += static_cast<int>(info.nPage); break;
    // The position itself stays as it is, since SB_THUMBTRACK has moved it during the drag.
    case SB_THUMBPOSITION: info.nTrackPos = thumb; break;
    case SB_THUMBTRACK: info.nTrackPos = info.nPos = thumb; break;
    case SB_TOP: info.nPos = info.nMin; break;
    // This may lie past the last reachable position: with a range of 0 to 99 and a page of 10, the
    // clamping below turns 99 into 90.
    case SB_BOTTOM: info.nPos = info.nMax; break;
    default: break;
    }
    // The platform clamps the position to the range and page.
    SetScrollInfo(bar, info, true);
    return Invalidate(true);
}

// The slot must hold a cWindow pointer or zero; zero comes back as null.
cWindow* cWindow::FromHandle(HWND window) {
    return reinterpret_cast<cWindow*>(GetWindowLongPtrA(window, GWL_USERDATA));
}

cWindow* cWindow::GetRootObject() {
    // GetParent also gives the owner of a popup window, so the climb can pass from a popup to the
    // window that owns it.
    HWND root = m_hWnd;
    while (HWND parent = GetParent(root)) root = parent;
    return FromHandle(root);
}

// The platform reports whether the window was visible before the call, so false on a first show is
// not a failure.
bool cWindow::Show(int showCommand) { return ShowWindow(m_hWnd, showCommand) == 1; }

bool cWindow::Invalidate(bool erase) { return InvalidateRect(m_hWnd, nullptr, erase) == 1; }

bool cWindow::GetClientRect(cRect& rect) { return ::GetClientRect(m_hWnd, rect.AsRECT()) == 1; }

bool cWindow::GetScrollInfo(int bar, SCROLLINFO& info) { return ::GetScrollInfo(m_hWnd, bar, &info) == 1; }

int cWindow::SetScrollInfo(int bar, const SCROLLINFO& info, bool redraw) {
    return ::SetScrollInfo(m_hWnd, bar, &info, redraw);
}

int cWindow::GetScrollPos(int bar) { return ::GetScrollPos(m_hWnd, bar); }

void cWindow::RectToScreen(cRect& rect) {
    // A RECT is laid out as two POINTs, left/top and right/bottom, so each corner can be converted
    // in place.
    POINT* corners = reinterpret_cast<POINT*>(rect.AsRECT());
    ClientToScreen(m_hWnd, &corners[0]);
    ClientToScreen(m_hWnd, &corners[1]);
}

HDC cWindow::GetDC() { return ::GetDC(m_hWnd); }

int cWindow::ReleaseDC(HDC dc) { return ::ReleaseDC(m_hWnd, dc); }

HDC cWindow::BeginPaint(PAINTSTRUCT& paint) { return ::BeginPaint(m_hWnd, &paint); }

BOOL cWindow::EndPaint(const PAINTSTRUCT& paint) { return ::EndPaint(m_hWnd, &paint); }

int cWindow::MessageBox(const char* text, const char* caption, UINT type) {
    return MessageBoxA(m_hWnd, text, caption, type);
}

// The result is the object of the window that held the capture before, or null when there was
// none.
cWindow* cWindow::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }

bool TextOutString(HDC dc, int x, int y, const char* text) { return TextOutA(dc, x, y, text, lstrlenA(text)) == 1; }
