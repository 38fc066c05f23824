/*
 * Holds the one message queue and the calls that post, take and send messages. Posted messages
 * wait in the queue with their modifier keys, while quit, paint and timer messages are made only
 * when they are taken. GetMessageA alternates between the queue, the host's events and the idle
 * handler until a message fits. Sent messages bypass the queue and run the window's procedure at
 * once.
 */
#include "window/EventLoop.h"
#include "window/HostEvents.h"
#include "window/Cursors.h"
#include "window/Messages.h"
#include "window/Paint.h"
#include "window/Timers.h"

#include <chrono>
#include <deque>

namespace platform {

namespace {

// A posted message with the modifier keys held when its input happened.
struct Posted {
    MSG msg;
    unsigned modifiers = 0;
};

struct Queue {
    std::deque<Posted> posted;
    unsigned modifiers = 0;  // those of the last key message taken
    // Quit is a flag and not a queued message, so it can wait until the posted messages are taken.
    bool quit = false;
    int quitCode = 0;
    IdleHandler idle;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

DWORD Now() {
    using namespace std::chrono;
    // The cast keeps the low 32 bits, so the time starts again from 0 after about 49.7 days.
    return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

MSG Make(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return MSG{window, message, wParam, lParam, Now(), {0, 0}};
}

bool Accepts(const MSG& msg, HWND filter, UINT first, UINT last) {
    if (filter && msg.hwnd != filter) return false;
    // A range of 0 to 0 lets all messages through; otherwise both ends are included.
    return (first == 0 && last == 0) || (msg.message >= first && msg.message <= last);
}

// Takes the next message in the platform's order: posted messages, then the quit message,
// then WM_PAINT for a window with an update area, then WM_TIMER of a due timer.
bool TakeMessage(MSG* out, HWND filter, UINT first, UINT last, bool remove) {
    Queue& queue = TheQueue();
    for (auto it = queue.posted.begin(); it != queue.posted.end(); ++it) {
        if (!Accepts(it->msg, filter, first, last)) continue;
        *out = it->msg;
        if (!remove) return true;
        // Only key messages that are really taken change what GetKeyState reports; peeking and
        // mouse messages leave it alone.
        if (out->message == WM_KEYDOWN || out->message == WM_KEYUP) queue.modifiers = it->modifiers;
        queue.posted.erase(it);
        return true;
    }
    // Quit ignores the window filter and the range, and a peek without removal leaves it pending.
    if (queue.quit) {
        *out = Make(nullptr, WM_QUIT, static_cast<WPARAM>(queue.quitCode), 0);
        if (remove) queue.quit = false;
        return true;
    }
    // Taking WM_PAINT does not remove it: it is offered again for as long as the window still has
    // an update area.
    if (HWND painted = NextWindowToPaint(filter)) {
        if (Accepts(Make(painted, WM_PAINT, 0, 0), filter, first, last)) {
            *out = Make(painted, WM_PAINT, 0, 0);
            return true;
        }
    }
    return TakeDueTimer(out, filter, first, last, remove);
}

bool RunIdleHandler() {
    // A copy is run, so the handler may replace itself through SetIdleHandler while it works.
    IdleHandler handler = TheQueue().idle;
    return handler && handler();
}

}  // namespace

// Runs the procedure directly, and the window may no longer exist when this returns.
LRESULT SendToWindow(Window& window, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcA(window.procedure, window.handle, message, wParam, lParam);
}

void DropMessagesFor(HWND window) {
    std::erase_if(TheQueue().posted, [window](const Posted& posted) { return posted.msg.hwnd == window; });
}

void SetIdleHandler(IdleHandler handler) { TheQueue().idle = std::move(handler); }

void PostInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam) { PostKeyInput(window, message, wParam, lParam, 0); }

void PostKeyInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam, unsigned modifiers) {
    // Input for a window that is already gone is dropped.
    if (FindWindow(window)) TheQueue().posted.push_back({Make(window, message, wParam, lParam), modifiers});
}

void HostCloseRequested(HWND window) { SendMessageA(window, WM_CLOSE, 0, 0); }

}  // namespace platform

using namespace platform;

BOOL WINAPI GetMessageA(LPMSG msg, HWND filter, UINT first, UINT last) {
    if (!msg || (filter && !FindWindow(filter))) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        // This -1 counts as true in a plain test, so loops must compare with 0, as MessageBoxA
        // does.
        return -1;
    }
    // Waiting for the host is the last resort. Host events are first handled without waiting, as
    // they may post a message; then the idle handler runs, and as long as it answers true the loop
    // goes round again without sleeping.
    for (;;) {
        if (TakeMessage(msg, filter, first, last, true)) return msg->message != WM_QUIT;
        ProcessHostEvents(false);
        if (TakeMessage(msg, filter, first, last, true)) return msg->message != WM_QUIT;
        if (!RunIdleHandler()) ProcessHostEvents(true);
    }
}

BOOL WINAPI PeekMessageA(LPMSG msg, HWND filter, UINT first, UINT last, UINT remove) {
    if (!msg) return FALSE;
    // Pending host events are delivered even when the message is only looked at, so their handlers
    // may run inside this call.
    ProcessHostEvents(false);
    return TakeMessage(msg, filter, first, last, (remove & PM_REMOVE) != 0);
}

BOOL WINAPI TranslateMessage(const MSG*) {
    // Keys reach the program as WM_KEYDOWN and WM_KEYUP only; no WM_CHAR is made.
    return FALSE;
}

// A move of the pointer lets the window under it choose the cursor first, unless the mouse
// is captured.
LRESULT WINAPI DispatchMessageA(const MSG* msg) {
    if (!msg || !msg->hwnd) return 0;
    if (msg->message == WM_MOUSEMOVE && !GetCapture()) SendSetCursor(msg->hwnd, msg->message);
    // Looked up only now, because the WM_SETCURSOR handler may have destroyed the window.
    Window* window = FindWindow(msg->hwnd);
    return window ? SendToWindow(*window, msg->message, msg->wParam, msg->lParam) : 0;
}

BOOL WINAPI PostMessageA(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (handle && !FindWindow(handle)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // The modifiers default to none, so a key message posted here makes GetKeyState report them as
    // released once it is taken.
    TheQueue().posted.push_back({Make(handle, message, wParam, lParam)});
    return TRUE;
}

BOOL WINAPI PostThreadMessageA(DWORD, UINT message, WPARAM wParam, LPARAM lParam) {
    // The message has no window, so DispatchMessageA ignores it and the program's loop must look
    // for it itself.
    return PostMessageA(nullptr, message, wParam, lParam);
}

LRESULT WINAPI SendMessageA(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = FindWindow(handle);
    if (!window) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    return SendToWindow(*window, message, wParam, lParam);
}

// Reports the modifiers stored with the last key message taken, not the keyboard as it is now, so
// the answer fits the key being handled.
SHORT WINAPI GetKeyState(int virtualKey) {
    unsigned modifier = 0;
    switch (virtualKey) {
    case VK_SHIFT: modifier = kShiftHeld; break;
    case VK_CONTROL: modifier = kControlHeld; break;
    case VK_MENU: modifier = kAltHeld; break;
    default: return 0;
    }
    // The high bit tells that the key is down.
    return (TheQueue().modifiers & modifier) ? static_cast<SHORT>(0x8000) : 0;
}

void WINAPI PostQuitMessage(int exitCode) {
    // Calling this twice before the quit is taken still yields one WM_QUIT, with the later code.
    TheQueue().quit = true;
    TheQueue().quitCode = exitCode;
}

LRESULT WINAPI CallWindowProcA(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return procedure ? procedure(window, message, wParam, lParam) : 0;
}
