/*
 * Runs the editor's main window, routing its messages to handlers. OnCreate starts the display and
 * the three views and links the thumbnail and the palette to the map window's tile map; OnDestroy
 * takes all of it down and posts the quit message. Commands are offered to the edit and view
 * handlers before the main menu's own. Closing first passes the unsaved-changes question.
 */
#include "app/cBrelAppWindow.h"

#include "app/BoxText.h"

#include "Tool/support/Assert.h"
#include "Tool/graphics/cDisplay.h"
#include "app/cBrelApp.h"
#include "res/MenuIds.h"
#include "res/ResourceIds.h"

namespace {

constexpr char kClassName[] = "cBrelAppWindow";

// WS_POPUP | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CAPTION | WS_VSCROLL | WS_HSCROLL |
// WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX: visible, captioned, sizeable
// views with both scroll bars.
constexpr DWORD kViewStyle = 0xD4FF0000;

}  // namespace

cBrelAppWindow::cBrelAppWindow() = default;

cBrelAppWindow::~cBrelAppWindow() = default;

const char* cBrelAppWindow::GetClassName() { return kClassName; }

bool cBrelAppWindow::Register() {
    HICON icon = LoadIconA(g_App.GetInstance(), MAKEINTRESOURCEA(IDI_ZARN));
    // The platform takes a system colour plus one in place of a brush. The menu belongs to the
    // class, so windows get it without passing a handle to Create.
    return RegisterWindowClass(kClassName, CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, icon, LoadCursorA(nullptr, IDC_ARROW),
                               reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1), MAKEINTRESOURCEA(IDR_MAINMENU));
}

LRESULT cBrelAppWindow::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // Returning -1 makes the platform abandon the window's creation.
    case WM_CREATE: return OnCreate() ? 0 : -1;
    // DefaultProc clears m_hWnd on this message, so a Destroy after the message loop finds nothing
    // left to destroy.
    case WM_DESTROY: OnDestroy(); return DefaultProc(message, wParam, lParam);
    case WM_MOVE:
    case WM_SIZE: OnSize(); return 0;
    case WM_PAINT: OnPaint(); return 0;
    // Default processing is what destroys the window, so returning 0 keeps it open.
    case WM_CLOSE: return OnClose() ? 0 : DefaultProc(message, wParam, lParam);
    case WM_KEYDOWN:
    case WM_KEYUP: OnKey(); return 0;
    case WM_COMMAND: OnCommand(wParam, lParam); return 0;
    case WM_DROPFILES: OnDropFiles(reinterpret_cast<HDROP>(wParam)); return 0;
    case WM_INITMENUPOPUP: ShowPasteState(); return 0;
    default:
        // The range covers movement and the left and right buttons; the middle button and the
        // wheel go to default processing.
        if (message >= WM_MOUSEMOVE && message <= WM_RBUTTONDBLCLK) {
            OnMouse();
            return 0;
        }
        return DefaultProc(message, wParam, lParam);
    }
}

// The display manager comes up first, so that the views can make their clippers; the
// thumbnail gets the map before its window exists, the palette the tile set after all three.
bool cBrelAppWindow::OnCreate() {
    g_Display.Init(m_hWnd);
    g_Display.SetCooperativeLevel(DDSCL_NORMAL);
    g_Display.CreateSurfaces(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), false);
    if (!m_MapWindow.Create(0, "Map", kViewStyle, 10, 60, 400, 300, this, nullptr))
        TOOL_ASSERT(false, "cBrelAppWindow");
    if (!m_TileWindow.Create(0, "Tile", kViewStyle, 10, 400, 536, 104, this, nullptr))
        TOOL_ASSERT(false, "cBrelAppWindow");
    m_ThumbWindow.SetTileMap(&m_MapWindow.GetTileMap());
    if (!m_ThumbWindow.Create(0, "Thumb", kViewStyle, 420, 60, 100, 100, this, nullptr))
        TOOL_ASSERT(false, "cBrelAppWindow");
    m_TileWindow.SetTileSet(&m_MapWindow.GetTileMap().GetTileSet());
    ShowMapState();
    ShowViewState();
    // Without this the window gets no WM_DROPFILES.
    DragAcceptFiles(m_hWnd, TRUE);
    return true;
}

void cBrelAppWindow::OnDestroy() {
    // The views go in the reverse of their creation order, and before the display, which their
    // clippers depend on.
    m_ThumbWindow.Destroy();
    m_TileWindow.Destroy();
    m_MapWindow.Destroy();
    g_Display.ReleaseSurfaces();
    g_Display.Release();
    PostQuitMessage(0);
}

void cBrelAppWindow::OnSize() {}

void cBrelAppWindow::OnPaint() {
    PAINTSTRUCT paint;
    // Even with nothing to draw, this pair marks the area as painted; otherwise WM_PAINT would
    // keep coming.
    BeginPaint(paint);
    EndPaint(paint);
}

// Handled (the window stays) only when the user cancels at the unsaved-changes question.
bool cBrelAppWindow::OnClose() { return !ConfirmDiscard(); }

void cBrelAppWindow::OnKey() {}

void cBrelAppWindow::OnMouse() {}

void cBrelAppWindow::OnCommand(WPARAM wParam, LPARAM) {
    // Tried before the high word is tested, so keyboard shortcuts reach these two handlers. The
    // commands below run only from the menu, where the high word is 0; an accelerator has 1 there.
    if (OnEditCommand(LOWORD(wParam)) || OnViewCommand(LOWORD(wParam))) return;
    // Accelerators and control notifications carry a nonzero high word.
    if (HIWORD(wParam) != 0) return;
    switch (LOWORD(wParam)) {
    case ID_APP_EXIT: OnExit(); break;
    case ID_MAP_RESIZE: OnMapResize(); break;
    case ID_TILE_LOAD: OnTileLoad(); break;
    case ID_MAP_LOAD: OnMapLoad(); break;
    case ID_MAP_SAVE: OnMapSave(); break;
    case ID_HELP_HELP: OnHelp(); break;
    case ID_HELP_ABOUT: OnAbout(); break;
    default: break;
    }
}

void cBrelAppWindow::ShowError(const char* text) { MessageBox(text, "Error", MB_OK); }

void cBrelAppWindow::ShowError(const char* text, const std::string& detail) {
    // Only the detail is converted; the text before it is passed on as it is and must already suit
    // the box's code page.
    ShowError((std::string(text) + "\n" + ToBoxText(detail)).c_str());
}
