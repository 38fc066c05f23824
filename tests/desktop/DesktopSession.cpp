/*
 * Builds a desktop for tests out of child processes and works it through command-line tools. The
 * constructor prepares scratch folders, then starts the X server, a window manager or weston if
 * asked for, and the editor, in that order, since the later ones need the display of the earlier;
 * started_ is true only when the whole chain came up. Input becomes xdotool runs, and the screen,
 * its text and the clipboard are read from the output of other tools, all through Run. Programs
 * react in their own time, so steps poll with WaitFor until an effect shows.
 */
#include "DesktopSession.h"

#include "support/TestFiles.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace desktop_test {

namespace fs = std::filesystem;

namespace {

// Both sides of a black rectangle must reach this many screen pixels, so that thin black shapes
// such as letter strokes and lines are not taken for views.
constexpr int kMinimumBox = 50;
// One name for three uses that must agree: weston's --socket, the editor's WAYLAND_DISPLAY and the
// file StartWeston waits for in the runtime folder.
constexpr char kWestonSocket[] = "zarn-wayland";
// The editor is built with the sanitizers; the X libraries keep caches for the process's life.
constexpr char kLeakSuppressions[] = "leak:libQt6\nleak:libdbus\nleak:libfontconfig\nleak:libglib\nleak:libxcb\nleak:libwayland\nleak:libxkbcommon\n";
// Under Wayland, a library that Qt's client loads and unloads again leaves the block its
// one-time set-up grew (pthread_once, then realloc); its module is gone when the report is
// made, so only the allocator's own frame is left to name it.
constexpr char kWaylandLeakSuppressions[] = "leak:__interceptor_realloc\n";

// argv or envp for execve, pointing into `strings`.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    // The pointers hold only while the strings live unchanged. The null at the end is how exec
    // finds the end of the list.
    std::vector<char*> pointers;
    for (std::string& each : strings) pointers.push_back(each.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Starts a program with this environment and working folder, standard output to `out` (or
// nowhere) and standard error nowhere. The child is killed when the test process dies.
pid_t SpawnWith(std::vector<std::string> arguments, std::vector<std::string> environment, const std::string& folder,
                int out, int keepOpen) {
    // Both lists are built before the fork, so that the child need not allocate for them while
    // another thread's lock may be held in its copy of memory.
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child != 0) return child;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent died between fork and prctl, its death signal will never come; a changed
    // parent pid shows that, and the child ends itself.
    if (getppid() != parent) _exit(127);
    const int nowhere = open("/dev/null", O_RDWR);
    dup2(out >= 0 ? out : nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    dup2(nowhere, STDIN_FILENO);
    // A long-lived child that inherited the write end of a pipe would keep its reader from ever
    // seeing the end. Only keepOpen survives, for a program that is told a descriptor by number.
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != keepOpen) close(fd);
    if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(127);
    // Returns only on failure; the exit code 127 then makes Run report that the program did not
    // succeed.
    execvpe(argv[0], argv.data(), envp.data());
    _exit(127);
}

// Asks with SIGTERM, allows 40 * 50 ms = 2 seconds, then kills. The pid becomes -1 once reaped, so
// a second call does nothing; the guard also matters because kill with 0 or -1 would reach whole
// groups of processes.
void Stop(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 40; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

// An unset variable becomes an empty string, as a std::string must not be built from null.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

void PrintTo(DesktopSession::Manager manager, std::ostream* out) {
    *out << (manager == DesktopSession::Manager::None ? "no window manager" : "openbox");
}

void PrintTo(DesktopSession::Display display, std::ostream* out) {
    switch (display) {
    case DesktopSession::Display::X11: *out << "X11"; break;
    case DesktopSession::Display::ScaleFactor2: *out << "QT_SCALE_FACTOR=2"; break;
    case DesktopSession::Display::XftDpi144: *out << "Xft.dpi 144"; break;
    case DesktopSession::Display::Weston: *out << "weston"; break;
    }
}

// The time limit is looked at between calls, so a slow condition can run past it. The steady clock
// keeps the limit right when the system time is changed.
bool WaitFor(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < giveUp) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // One last look, so that a condition met during the final sleep still counts.
    return done();
}

// Rows follow each other without padding, 3 bytes a pixel: in a shot 1920 wide, (10, 2) starts at
// (2 * 1920 + 10) * 3 = 11550. Bytes 255, 128, 0 give 0xFF8000. The point must lie inside the
// shot, as nothing checks it here.
std::uint32_t ScreenShot::At(int x, int y) const {
    const std::uint8_t* pixel = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    return static_cast<std::uint32_t>(pixel[0]) << 16 | pixel[1] << 8 | pixel[2];
}

// A point outside the shot counts as not black. BlackBoxes relies on this when it looks left of
// column 0 or above row 0, and it ends its growing loops at the edges.
bool ScreenShot::Black(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    return p[0] == 0 && p[1] == 0 && p[2] == 0;
}

bool ScreenShot::Coloured(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    // The spread between the strongest and weakest channel stands for hue: 200, 170, 150 spreads
    // 50 and counts, while any pure grey spreads 0.
    return *std::max_element(p, p + 3) - *std::min_element(p, p + 3) > 40;
}

// A box of 20 by 9 gives columns 0, 8, 16 and rows 0, 8, so 6 samples. Points off the screen count
// as uncoloured, and a box without samples gives 0 instead of a division by zero.
double ScreenShot::ColouredShare(const Box& box) const {
    int coloured = 0, all = 0;
    for (int y = box.top; y < box.top + box.height; y += 8)
        for (int x = box.left; x < box.left + box.width; x += 8, ++all) coloured += Coloured(x, y);
    return all ? static_cast<double>(coloured) / all : 0;
}

// The size comes from the first box alone; of the second only left and top are used. Both areas
// must lie inside their shots.
bool SamePixels(const ScreenShot& one, const Box& a, const ScreenShot& other, const Box& b) {
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            for (int c = 0; c < 3; ++c)
                if (one.rgb[(static_cast<std::size_t>(a.top + y) * one.width + a.left + x) * 3 + c] !=
                    other.rgb[(static_cast<std::size_t>(b.top + y) * other.width + b.left + x) * 3 + c])
                    return false;
    return true;
}

std::vector<Box> ScreenShot::BlackBoxes() const {
    std::vector<Box> boxes;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Only a top left corner starts a box: a black pixel with no black to its left or
            // above it. Later rows of the same rectangle are passed over this way.
            if (!Black(x, y) || Black(x - 1, y) || Black(x, y - 1)) continue;
            // The box grows along its top row and left column only; the pixels inside are not
            // looked at.
            Box box{x, y, 0, 0};
            while (Black(x + box.width, y)) ++box.width;
            while (Black(x, y + box.height)) ++box.height;
            if (box.width >= kMinimumBox && box.height >= kMinimumBox) boxes.push_back(box);
            // Goes to the pixel that ended the run, which is not black, and the loop steps past
            // it: a run of 300 from 10 ends at 310, and the search goes on at 311.
            x += box.width;
        }
    }
    return boxes;
}

bool FindEmptyViews(const DesktopSession& session, ViewBoxes& views) {
    if (!session.Started()) return false;
    // The order of the boxes decides which view is which: the scan goes row by row, so of two
    // boxes with the same top the left one comes first, and the lower one last.
    const std::vector<Box> boxes = session.Screen().BlackBoxes();
    if (boxes.size() < 3) return false;
    views = {boxes[0], boxes[1], boxes[2]};
    return true;
}

DesktopSession::DesktopSession(Manager manager, Display display) : display_kind_(display) {
    // Each early return leaves started_ false. The object is still complete, so its destructor
    // stops whatever had been started.
    if (scratch_.Path().empty()) return;
    home_ = scratch_.Path("home");
    work_ = scratch_.Path("work");
    fs::create_directories(home_);
    fs::create_directories(work_);
    // The helper programs get this folder as their HOME, so what they write there does not mix
    // with the editor's own.
    fs::create_directories(scratch_.Path("tools"));
    fs::create_directories(scratch_.Path("runtime"));
    // A runtime folder is expected to be open to its owner only.
    fs::permissions(scratch_.Path("runtime"), fs::perms::owner_all, fs::perm_options::replace);
    for (const char* name : {"sample.td", "terrain.bmp", "buildings.bmp", "sample.map"})
        fs::copy_file(test_support::SamplesFolder() / name, fs::path(work_) / name);
    // Must be written before the editor starts, as its LSAN_OPTIONS names this file. The realloc
    // entry would hide many other leaks, so it is added for Weston alone.
    std::ofstream(scratch_.Path("leaks.supp")) << kLeakSuppressions
                                            << (display == Display::Weston ? kWaylandLeakSuppressions : "");
    if (!StartServer()) return;
    if (manager == Manager::Openbox) {
        manager_ = Spawn({"openbox", "--sm-disable"}, scratch_.Path());
        // A window manager that follows the common desktop hints sets this root property once it
        // is in charge. Waiting for it keeps the editor's window from appearing unmanaged.
        const bool managed = WaitFor([this] {
            bool ok = false;
            return Run({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, &ok).find("window id") != std::string::npos;
        });
        if (!managed) return;
    }
    if (display == Display::XftDpi144) {
        // Set before the editor starts, so that its first window already has this scale.
        bool set = false;
        Run({"xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER", "Xft.dpi:\t144\n"}, &set);
        if (!set) return;
    }
    if (display == Display::Weston && !StartWeston()) return;
    // A Wayland client's windows are not X windows: there the three empty views tell.
    started_ = StartEditor() && WaitFor([this] { return Screen().BlackBoxes().size() >= 3; });
    // Taken while no dialog is up; ShowsWorkspaceCorner compares later shots with it.
    workspace_ = WorkspaceCorner();
    // Weston takes X input while the pointer is over its window; a click on the workspace, away
    // from the corner that tells whether a dialog is up (weston draws the pointer), gives the
    // editor the keyboard.
    if (started_ && display_kind_ == Display::Weston) started_ = Click(Screen().width - 200, Screen().height - 200);
}

// Under Weston this answers true at once, since no X window carries the title; the caller must
// watch the screen itself, as the constructor does. The log is opened for appending, so a restart
// keeps the earlier run's output.
bool DesktopSession::StartEditor() {
    const int log = open(scratch_.Path("editor.log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    editor_ = SpawnWith({ZARN_EDITOR}, EditorEnvironment(), work_, log, -1);
    close(log);
    return WaitFor([this] { return display_kind_ == Display::Weston || Shows("^Zarn Map Editor"); });
}

// Waiting for the killed process removes its entry, and the -1 keeps the destructor from
// signalling a pid that may since belong to another program.
void DesktopSession::KillEditor() {
    if (editor_ <= 0) return;
    kill(editor_, SIGKILL);
    waitpid(editor_, nullptr, 0);
    editor_ = -1;
}

// The list is the editor's whole environment: nothing else is inherited, so display or Qt settings
// of the person running the tests do not reach it.
std::vector<std::string> DesktopSession::EditorEnvironment() const {
    std::vector<std::string> environment = {"PATH=" + Env("PATH"), "HOME=" + home_,
                                            "XDG_RUNTIME_DIR=" + scratch_.Path("runtime"),
                                            "LSAN_OPTIONS=suppressions=" + scratch_.Path("leaks.supp")};
    if (display_kind_ == Display::Weston) {
        environment.push_back("WAYLAND_DISPLAY=" + std::string(kWestonSocket));
        environment.push_back("QT_QPA_PLATFORM=wayland");
        // The editor draws into shared memory and needs no EGL. Qt's EGL integration leaves a
        // block at exit that only a library unloaded by then held, which the leak checker
        // reports whenever no stale pointer on the stack happens to hide it.
        environment.push_back("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none");
        return environment;
    }
    environment.push_back("DISPLAY=" + display_);
    environment.push_back("QT_QPA_PLATFORM=xcb");
    if (display_kind_ == Display::ScaleFactor2) environment.push_back("QT_SCALE_FACTOR=2");
    return environment;
}

// Weston's kiosk shell shows one application full screen, without a panel that a stray click
// would start programs from.
bool DesktopSession::StartWeston() {
    // Kept in manager_, so the destructor stops weston after the editors it serves and before the
    // server it draws on.
    manager_ = SpawnWith({"weston", "--backend=x11-backend.so", "--shell=kiosk-shell.so", "--socket=" + std::string(kWestonSocket),
                          "--width=1920", "--height=1080", "--use-pixman"},
                         {"PATH=" + Env("PATH"), "DISPLAY=" + display_, "HOME=" + scratch_.Path("tools"),
                          "XDG_RUNTIME_DIR=" + scratch_.Path("runtime")},
                         scratch_.Path(), -1, -1);
    return WaitFor([this] { return fs::exists(scratch_.Path("runtime") + "/" + kWestonSocket); });
}

std::vector<std::uint8_t> DesktopSession::WorkspaceCorner() const {
    const ScreenShot shot = Screen();
    if (shot.rgb.empty()) return {};
    // The pixel 40 in from the right and bottom edges: (1880, 1040) on a screen of 1920 by 1080.
    const std::size_t at = (static_cast<std::size_t>(shot.height - 40) * shot.width + shot.width - 40) * 3;
    return {shot.rgb.begin() + static_cast<std::ptrdiff_t>(at), shot.rgb.begin() + static_cast<std::ptrdiff_t>(at + 3)};
}

bool DesktopSession::ShowsWorkspaceCorner() const { return WorkspaceCorner() == workspace_; }

double DesktopSession::Scale() const {
    switch (display_kind_) {
    case Display::ScaleFactor2: return 2;
    // 144 dpi against the usual 96 gives 1.5.
    case Display::XftDpi144: return 1.5;
    default: return 1;
    }
}

bool DesktopSession::ChangesScreen(const std::function<bool()>& act) const {
    // The shot must come before the action, or a quick change would already be in it and the wait
    // would see no difference.
    const ScreenShot before = Screen();
    return act() && WaitFor([&] { return Screen().rgb != before.rgb; });
}

// Programs go before the display they draw on. Stop passes over those that never started or were
// already waited for.
DesktopSession::~DesktopSession() {
    Stop(secondEditor_);
    Stop(editor_);
    Stop(manager_);
    Stop(server_);
}

// The second editor's window is the one with the title of a map that belongs to no file.
bool DesktopSession::StartSecondEditor() {
    secondEditor_ = SpawnWith({ZARN_EDITOR}, EditorEnvironment(), work_, -1, -1);
    return WaitForKeyboard("^Zarn Map Editor$") && WaitFor([this] { return Screen().BlackBoxes().size() >= 3; });
}

bool DesktopSession::StartServer() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    // The server picks a free display and writes its number to this descriptor, which is therefore
    // both named in the arguments and kept open in the child.
    server_ = SpawnWith({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1920x1080x24", "-nolisten",
                         "tcp", "-noreset"},
                        {"PATH=" + Env("PATH")}, scratch_.Path(), -1, fds[1]);
    // With this copy closed, a server that fails to start ends the pipe, and the reading below
    // stops at once instead of running into its time limit.
    close(fds[1]);
    std::string number;
    // Reading stops at the newline, at the end of the pipe, or when 10 seconds pass without a
    // byte. The bytes 99 and a newline give the display :99.
    pollfd wait{fds[0], POLLIN, 0};
    char c;
    while (poll(&wait, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return false;
    display_ = ":" + number;
    return true;
}

// Leaves the program running; the caller keeps the pid and has to stop it.
pid_t DesktopSession::Spawn(const std::vector<std::string>& arguments, const std::string& folder) const {
    return SpawnWith(arguments, {"PATH=" + Env("PATH"), "DISPLAY=" + display_, "HOME=" + scratch_.Path("tools")}, folder,
                     -1, -1);
}

std::string DesktopSession::Run(const std::vector<std::string>& arguments, bool* succeeded) const {
    int fds[2];
    *succeeded = false;
    if (pipe(fds) != 0) return {};
    const pid_t child = SpawnWith(arguments, {"PATH=" + Env("PATH"), "DISPLAY=" + display_, "HOME=" + scratch_.Path("tools")},
                                  scratch_.Path(), fds[1], -1);
    // The reading below ends only when no write end is left open, this one included.
    close(fds[1]);
    std::string out;
    char buffer[65536];
    // The output is read to its end before waiting for the exit; the other way round, a program
    // that fills the pipe would block and never end.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    *succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return out;
}

// A failed run gives the same empty text as a run without output, so a search that finds no window
// counts as none.
std::string DesktopSession::XdoOutput(const std::vector<std::string>& arguments) const {
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    bool ok = false;
    std::string out = Run(command, &ok);
    return ok ? out : std::string();
}

bool DesktopSession::Xdo(const std::vector<std::string>& arguments) const {
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    bool ok = false;
    Run(command, &ok);
    return ok;
}

bool DesktopSession::Keys(const std::vector<std::string>& keys) const {
    for (const std::string& key : keys)
        if (!Xdo({"key", key})) return false;
    return true;
}

std::size_t DesktopSession::EditorWindows() const {
    const std::string ids = XdoOutput({"search", "--onlyvisible", "--class", "zarn-map-editor"});
    // xdotool prints one window id a line, so the newlines are the count. Pop-up menus are windows
    // too and raise it.
    return static_cast<std::size_t>(std::count(ids.begin(), ids.end(), '\n'));
}

// A key sent before the menu is up would go to the window below it, hence the wait.
bool DesktopSession::KeyInPopup(std::size_t windowsBefore, const std::string& key) const {
    return WaitFor([&] { return EditorWindows() > windowsBefore; }) && Keys({key});
}

bool DesktopSession::ChooseMenu(const std::string& menuKey, const std::string& itemKey) const {
    if (display_kind_ == Display::Weston)
        return ChangesScreen([&] { return Keys({"alt+" + menuKey}); }) && Keys({itemKey});
    // Counted before the menu key; counted after it, the menu might already be included and the
    // wait would run out.
    const std::size_t before = EditorWindows();
    return Keys({"alt+" + menuKey}) && KeyInPopup(before, itemKey);
}

bool DesktopSession::ChooseMenu(const std::string& menuKey, const std::string& subMenuKey,
                                const std::string& itemKey) const {
    // With 1 window before, the menu makes 2 and lets the first key through; the sub-menu makes 3,
    // which before + 1 = 2 waits for.
    const std::size_t before = EditorWindows();
    return display_kind_ == Display::X11 && Keys({"alt+" + menuKey}) && KeyInPopup(before, subMenuKey) &&
           KeyInPopup(before + 1, itemKey);
}

bool DesktopSession::ClickMenu(int x, int y, const std::string& itemKey) const {
    const std::size_t before = EditorWindows();
    return Click(x, y) && KeyInPopup(before, itemKey);
}

bool DesktopSession::Type(const std::string& text) const { return Xdo({"type", "--delay", "30", text}); }

bool DesktopSession::Click(int x, int y, int count) const {
    return Xdo({"mousemove", std::to_string(x), std::to_string(y), "click", "--repeat", std::to_string(count), "--delay",
                "80", "1"});
}

bool DesktopSession::Drag(int x, int y, int dx, int dy) const { return DragWith(1, "", x, y, dx, dy); }

// Everything goes into one xdotool command, so key and button stay down from start to end. Four
// moves with short sleeps make it a drag and not a jump: dx = 10 gives offsets 2, 5, 7 and 10, the
// last being the full distance. The key is let go after the button.
bool DesktopSession::DragWith(int button, const std::string& key, int x, int y, int dx, int dy) const {
    std::vector<std::string> steps;
    if (!key.empty()) steps = {"keydown", key};
    for (const std::string& each : {std::string("mousemove"), std::to_string(x), std::to_string(y),
                                    std::string("mousedown"), std::to_string(button)})
        steps.push_back(each);
    for (int i = 1; i <= 4; ++i) {
        for (const std::string& each : {std::string("mousemove"), std::to_string(x + dx * i / 4),
                                        std::to_string(y + dy * i / 4), std::string("sleep"), std::string("0.1")})
            steps.push_back(each);
    }
    steps.push_back("mouseup");
    steps.push_back(std::to_string(button));
    if (!key.empty()) {
        steps.push_back("keyup");
        steps.push_back(key);
    }
    return Xdo(steps);
}

ScreenShot DesktopSession::Screen() const {
    bool ok = false;
    const std::string ppm = Run({"import", "-window", "root", "-depth", "8", "ppm:-"}, &ok);
    ScreenShot shot;
    std::istringstream in(ppm);
    std::string magic;
    int maximum = 0;
    // The shot comes as a binary PPM with one byte a channel. On failure an empty shot is
    // returned, with size 0 and no pixels, in which BlackBoxes finds nothing.
    if (!ok || !(in >> magic >> shot.width >> shot.height >> maximum) || magic != "P6" || maximum != 255) return {};
    // Exactly one whitespace byte parts the header from the pixels. Skipping more could eat pixels
    // whose values look like whitespace.
    in.get();
    const std::size_t size = static_cast<std::size_t>(shot.width) * shot.height * 3;
    const std::size_t offset = static_cast<std::size_t>(in.tellg());
    // Refuses output that was cut short, which would make the copy below run past its end.
    if (ppm.size() < offset + size) return {};
    shot.rgb.assign(ppm.begin() + static_cast<std::ptrdiff_t>(offset),
                    ppm.begin() + static_cast<std::ptrdiff_t>(offset + size));
    return shot;
}

std::string DesktopSession::ClipboardText() const {
    bool ok = false;
    const std::string text = Run({"xclip", "-o", "-selection", "clipboard"}, &ok);
    return ok ? text : std::string();
}

std::string DesktopSession::Text(const Box& box) const {
    // The form is width x height + left + top: a box 200 by 20 at (10, 40) gives 200x20+10+40.
    const std::string crop = std::to_string(box.width) + "x" + std::to_string(box.height) + "+" +
                             std::to_string(box.left) + "+" + std::to_string(box.top);
    bool ok = false;
    // The shell is needed for the pipe, and its exit status is that of tesseract. Mode 7 treats
    // the picture as a single line of text.
    std::string text = Run({"sh", "-c",
                            "import -window root -crop " + crop + " -resize 400% -colorspace Gray png:- | "
                            "tesseract stdin stdout --psm 7 2>/dev/null"},
                           &ok);
    std::replace(text.begin(), text.end(), '\n', ' ');
    return ok ? text : std::string();
}

// The search fails when no window matches, so its exit status is the answer.
bool DesktopSession::Shows(const std::string& title) const { return Xdo({"search", "--onlyvisible", "--name", title}); }

bool DesktopSession::WaitForKeyboard(const std::string& title) const {
    return WaitFor([&] {
        const std::string focus = XdoOutput({"getwindowfocus"});
        const std::string shown = XdoOutput({"search", "--onlyvisible", "--name", title});
        // Ids are compared as whole lines: focus ends with its newline and gets one in front, so
        // 12 is not found inside 412.
        return !focus.empty() && ("\n" + shown).find("\n" + focus) != std::string::npos;
    });
}

bool DesktopSession::ChooseFile(const std::string& menuKey, const std::string& itemKey, const std::string& name) const {
    // Weston shows a dialog full screen: it is up when it covers the workspace's corner.
    if (display_kind_ == Display::Weston)
        return ChooseMenu(menuKey, itemKey) && WaitFor([this] { return !ShowsWorkspaceCorner(); }) &&
               Keys({"ctrl+a"}) && Type(name) && Keys({"Return"}) && WaitFor([this] { return ShowsWorkspaceCorner(); });
    if (!ChooseMenu(menuKey, itemKey) || !WaitForKeyboard("^(Open|Save As)$")) return false;
    // Ctrl+A selects the name already in the dialog, so that typing replaces it.
    if (!Keys({"ctrl+a"}) || !Type(name) || !Keys({"Return"})) return false;
    return WaitFor([this] { return !Shows("^(Open|Save As)$"); });
}

// Gives -1 also for an editor ended by a signal. After a timeout editor_ keeps its pid, so the
// destructor still stops the process.
int DesktopSession::WaitForExit() {
    int status = 0;
    const bool ended = WaitFor([&] { return waitpid(editor_, &status, WNOHANG) == editor_; });
    if (!ended) return -1;
    editor_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace desktop_test
