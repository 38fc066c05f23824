// The built editor on a desktop of its own: an Xvfb on a free display (it names the display
// itself through -displayfd), the openbox window manager when asked for, and the editor started
// in a scratch folder holding a copy of the samples, with an empty HOME: with the xcb platform,
// at the desktop's scale (Qt's scale factor, or the X resource Xft.dpi that desktops set), or
// as a Wayland client of a weston that shows its output in a window on the Xvfb, so that the
// X input that drives weston reaches the editor through Wayland.
// Tests drive it as a person would, through xdotool, and read the screen back with
// ImageMagick's import (and text with tesseract). Every process the session starts ends with it.
#pragma once

#include "support/TestFiles.h"

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace desktop_test {

// The height of the main window's row of tool buttons, between its menu bar and the views.
constexpr int kToolRow = 32;

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The whole screen, 8-bit red, green and blue.
class ScreenShot {
public:
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    bool Black(int x, int y) const;
    // Pixel (x, y) as 0xRRGGBB.
    std::uint32_t At(int x, int y) const;
    // A pixel with a clear hue (tiles), unlike the greys and white of frames and workspace.
    bool Coloured(int x, int y) const;
    // The share of coloured pixels in a box, sampled every 8 pixels.
    double ColouredShare(const Box& box) const;
    // Black rectangles of at least 50 × 50 pixels (empty views), top to bottom, left to right.
    std::vector<Box> BlackBoxes() const;
};

// Whether box `a` of one screen shows the same pixels as the box of that size at `b` of another.
bool SamePixels(const ScreenShot& one, const Box& a, const ScreenShot& other, const Box& b);

class DesktopSession {
public:
    enum class Manager { None, Openbox };
    enum class Display { X11, ScaleFactor2, XftDpi144, Weston };

    explicit DesktopSession(Manager manager, Display display = Display::X11);
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Whether the display, the window manager and the editor's main window came up.
    bool Started() const { return started_; }

    // Runs xdotool with these arguments on the session's display; true when it succeeded.
    bool Xdo(const std::vector<std::string>& arguments) const;
    // Presses keys one after another ("alt+m", "Tab", ...) and types text.
    bool Keys(const std::vector<std::string>& keys) const;
    // Presses Alt with a menu's letter, waits for the menu to pop up and presses the item's key.
    bool ChooseMenu(const std::string& menuKey, const std::string& itemKey) const;
    // The same through a sub-menu: its key in the menu, then the item's key in it (X11 only).
    bool ChooseMenu(const std::string& menuKey, const std::string& subMenuKey, const std::string& itemKey) const;
    // Clicks where a pop-up menu opens (a view's icon), waits for it and presses the item's key.
    bool ClickMenu(int x, int y, const std::string& itemKey) const;
    bool Type(const std::string& text) const;
    bool Click(int x, int y, int count = 1) const;
    // Drags with the left button from one point by an offset, in small steps.
    bool Drag(int x, int y, int dx, int dy) const;
    // The same with another button (1 left, 3 right) and a key held throughout ("ctrl").
    bool DragWith(int button, const std::string& key, int x, int y, int dx, int dy) const;

    ScreenShot Screen() const;
    // The plain text on the desktop's clipboard, as any program gets it (xclip); empty when
    // there is none.
    std::string ClipboardText() const;
    // The text shown in a box of the screen, as tesseract reads it enlarged, on one line.
    std::string Text(const Box& box) const;
    // Whether a window whose title matches this regular expression is on screen.
    bool Shows(const std::string& title) const;
    // Waits until such a window is on screen and has the keyboard.
    bool WaitForKeyboard(const std::string& title) const;
    // Chooses a menu command by its keys, answers the file dialog with `name` and waits for
    // the dialog to go.
    bool ChooseFile(const std::string& menuKey, const std::string& itemKey, const std::string& name) const;

    // Waits for the editor to end; its exit status, or -1 when it did not end in time.
    int WaitForExit();
    // Ends the editor at once with SIGKILL, as a crash would.
    void KillEditor();
    // Starts the editor again (after it ended); true once its main window is on screen.
    bool StartEditor();

    const std::string& Home() const { return home_; }
    // The editor's current folder, which holds the copy of the samples.
    const std::string& Work() const { return work_; }
    // Device pixels per logical pixel of the editor's windows.
    double Scale() const;

    // Starts a second editor in the same folder on the same desktop, as a person opens another
    // window of the program; true once its window is on screen with the keyboard. It ends with
    // the session.
    bool StartSecondEditor();

private:
    pid_t Spawn(const std::vector<std::string>& arguments, const std::string& folder) const;
    bool StartServer();
    bool StartWeston();
    std::vector<std::string> EditorEnvironment() const;
    // Runs `act` and waits until the screen looks different from before it.
    bool ChangesScreen(const std::function<bool()>& act) const;
    // The colour near the screen's lower right corner, the main window's workspace at the start.
    std::vector<std::uint8_t> WorkspaceCorner() const;
    bool ShowsWorkspaceCorner() const;
    std::string Run(const std::vector<std::string>& arguments, bool* succeeded) const;
    std::string XdoOutput(const std::vector<std::string>& arguments) const;
    // Presses the key once one more of the editor's windows (a pop-up menu) is on screen.
    bool KeyInPopup(std::size_t windowsBefore, const std::string& key) const;
    std::size_t EditorWindows() const;

    test_support::TempFolder scratch_;
    std::string home_;
    std::string work_;
    std::string display_;
    pid_t server_ = -1;
    pid_t manager_ = -1;
    Display display_kind_ = Display::X11;
    pid_t editor_ = -1;
    pid_t secondEditor_ = -1;
    bool started_ = false;
    std::vector<std::uint8_t> workspace_;
};

// The clients of the three views while they are empty (black): Map and Thumb side by side at
// the top, Tile below; false when the session does not show them.
struct ViewBoxes {
    Box map;
    Box thumb;
    Box tile;
};
bool FindEmptyViews(const DesktopSession& session, ViewBoxes& views);

// How test names show a session's window manager and display.
void PrintTo(DesktopSession::Manager manager, std::ostream* out);
void PrintTo(DesktopSession::Display display, std::ostream* out);

// Polls `done` every 50 ms until it holds or 30 seconds have passed; answers whether it held.
bool WaitFor(const std::function<bool()>& done);

}  // namespace desktop_test
