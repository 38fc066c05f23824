// For tests only: the layer's set-up for a test program, and a scripted user who works the
// program's windows with real input while the program's own message loop runs.
//
// A test queues steps on a Script, then lets the program run (cBrelApp::Run, a MessageBoxA, a
// loop of its own). Each step runs when a message loop finds nothing to do, so every step sees
// what the previous one caused fully processed: the input turned into messages, the messages
// dispatched, the windows painted. Inside a step the test acts through the functions below and
// checks what it sees.
//
// Extending it: functions acting on other kinds of windows (dialog controls, file dialogs) go
// in headers of their own beside this one and act inside steps in the same way.
#pragma once

#include <windows.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Application;
}

namespace testing_window {

// The layer's application object for a test program, made once in main() before any test
// runs. Windows left when it goes vanish without messages.
class TestApplication {
public:
    TestApplication(int& argc, char** argv);
    ~TestApplication();

private:
    std::unique_ptr<platform::Application> application_;
};

// Steps run one at a time, each when the program's message loop (or a nested one, as that of
// a message box) is idle. While a script exists it is the loop's idle work; at most one
// exists at a time.
class Script {
public:
    // The quit code posted when the loop goes idle after the last step while the program
    // still runs, so that a test that forgot to end the program fails instead of hanging.
    static constexpr int kRanOutExitCode = -7777;

    Script();
    ~Script();
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    Script& Then(std::function<void()> step);

    // Steps not run yet.
    std::size_t Pending() const { return steps_.size(); }
    // Whether the loop went idle after the last step and the script ended it.
    bool RanOut() const { return ranOut_; }

private:
    bool RunNext();

    std::deque<std::function<void()>> steps_;
    bool ranOut_ = false;
};

// Dispatches every message waiting (painting included) without waiting for more; for tests
// that drive windows without running a loop of their own.
void PumpMessages();

// Mouse input on a window's client area, in client coordinates; `keys` adds MK_SHIFT and
// MK_CONTROL. Buttons pressed earlier stay down until released. False when the window is not
// on screen.
enum class Button { Left, Right, Middle };
bool MoveMouse(HWND window, int x, int y, DWORD keys = 0);
bool PressMouse(HWND window, int x, int y, Button button = Button::Left, DWORD keys = 0);
bool ReleaseMouse(HWND window, int x, int y, Button button = Button::Left, DWORD keys = 0);
bool Click(HWND window, int x, int y, Button button = Button::Left, DWORD keys = 0);
bool DoubleClick(HWND window, int x, int y, Button button = Button::Left, DWORD keys = 0);

// Turns the wheel with the mouse at client (x, y): `delta` in the platform's units (WHEEL_DELTA
// a notch), positive away from the user, or to the right on the horizontal axis (a tilted
// wheel or a touchpad). `keys` as for the mouse. False when the window is not on screen.
enum class WheelAxis { Vertical, Horizontal };
bool TurnWheel(HWND window, int x, int y, int delta, WheelAxis axis = WheelAxis::Vertical, DWORD keys = 0);

// Drags files from outside the program over client (x, y) of a window and drops them there.
// True when a window took the drop.
bool DropFiles(HWND window, int x, int y, const std::vector<std::string>& paths);

// Keys, by virtual-key code, to a window that is given the keyboard focus first; `keys` adds
// MK_SHIFT and MK_CONTROL as held modifier keys. TypeKey presses and releases.
bool PressKey(HWND window, int virtualKey, DWORD keys = 0);
bool ReleaseKey(HWND window, int virtualKey, DWORD keys = 0);
bool TypeKey(HWND window, int virtualKey, DWORD keys = 0);

// Whether a top-level window's menu shows the item of this command enabled when its pop-up
// opens: the pop-up is opened, read and closed again. False when there is no such item.
bool MenuItemShownEnabled(HWND window, UINT commandId);

// The texts of the items of the pop-up that holds this command, as it shows them when it
// opens ("" for a separator, a pop-up's title for the item that opens it); empty when there
// is no such item.
std::vector<std::string> MenuItemTexts(HWND window, UINT commandId);

// Chooses an item of a top-level window's menu bar, or of a pop-up inside it, by clicking the
// pop-up's title, the items that open the sub-menus on the way, and then the item: by the
// item's command identifier, or by the pop-up's and the item's texts as the menu
// resource has them ("&Map", "&Load ..."). False when there is no such item.
bool ChooseMenu(HWND window, UINT commandId);
bool ChooseMenu(HWND window, const std::string& popupText, const std::string& itemText);

// Clicks a part of a window's standard scroll bar (SB_HORZ or SB_VERT). False when the bar is
// hidden.
enum class ScrollPart { LineUp, LineDown, PageUp, PageDown };
bool ClickScrollBar(HWND window, int bar, ScrollPart part);
// Drags the thumb to where `position` lies on the bar and lets go there; a position beyond
// either end drags past that end.
bool DragThumb(HWND window, int bar, int position);

// Whether the system cursor (IDC_ARROW, IDC_CROSS, ...) shows over the window's client area.
bool ShowsCursor(HWND window, LPCSTR cursor);

// Asks the window to close as its close box does.
bool CloseWithCloseBox(HWND window);

// The message boxes on screen, oldest first; text and caption as the program gave them.
struct MessageBoxInfo {
    HWND owner;
    std::string text;
    std::string caption;
};
std::vector<MessageBoxInfo> OpenMessageBoxes();
// Presses a button (IDOK, IDCANCEL, IDYES, IDNO) of the newest message box; false without one.
bool AnswerMessageBox(int button = IDOK);

// The update areas the window's paints were given (each BeginPaint's rcPaint; all zero for a
// paint with none), oldest first, while the log lives. At most one log exists at a time.
class PaintLog {
public:
    explicit PaintLog(HWND window);
    ~PaintLog();
    PaintLog(const PaintLog&) = delete;
    PaintLog& operator=(const PaintLog&) = delete;

    // The areas logged since the log was made or last taken.
    std::vector<RECT> Take();

private:
    std::vector<RECT> areas_;
};

// Where the window's host really shows the client area's top-left corner on the screen.
bool ShownClientOrigin(HWND window, POINT* corner);

// The pixel at client (x, y) of a window's backing image, 0x00RRGGBB; 0 outside it.
std::uint32_t ClientPixel(HWND window, int x, int y);

}  // namespace testing_window
