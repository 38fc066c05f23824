/*
 * Holds the timers set for windows and supplies WM_TIMER when one has come due. SetTimer adds or
 * restarts a record and starts the host's clock, TimerElapsed marks the record due, and
 * TakeDueTimer turns the mark into a message. The mark is one flag, so periods that pass before
 * the message is taken merge into a single WM_TIMER.
 */
#include "window/Timers.h"

#include "window/Window.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace platform {

namespace {

struct Timer {
    HWND window;
    UINT_PTR id;
    bool due = false;
};

std::vector<Timer>& TheTimers() {
    static std::vector<Timer> timers;
    return timers;
}

std::vector<Timer>::iterator Find(HWND window, UINT_PTR id) {
    std::vector<Timer>& timers = TheTimers();
    return std::find_if(timers.begin(), timers.end(),
                        [&](const Timer& timer) { return timer.window == window && timer.id == id; });
}

DWORD Now() {
    using namespace std::chrono;
    return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

bool TakeDueTimer(MSG* out, HWND filter, UINT first, UINT last, bool remove) {
    if (first != 0 || last != 0) {
        if (WM_TIMER < first || WM_TIMER > last) return false;
    }
    for (Timer& timer : TheTimers()) {
        if (!timer.due || (filter && timer.window != filter)) continue;
        *out = MSG{timer.window, WM_TIMER, timer.id, 0, Now(), {0, 0}};
        // A peek leaves the timer due, so the same message can be found again.
        if (remove) timer.due = false;
        return true;
    }
    return false;
}

void KillTimersOf(HWND window) {
    std::vector<Timer>& timers = TheTimers();
    for (const Timer& timer : timers) {
        if (timer.window == window) StopHostTimer(timer.window, timer.id);
    }
    std::erase_if(timers, [window](const Timer& timer) { return timer.window == window; });
}

void TimerElapsed(HWND window, UINT_PTR id) {
    const auto timer = Find(window, id);
    // A report for a timer already killed finds no record and is dropped.
    if (timer != TheTimers().end()) timer->due = true;
}

}  // namespace platform

using namespace platform;

UINT_PTR WINAPI SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure) {
    if (!window || !FindWindow(window) || procedure) {
        SetLastError(window && !FindWindow(window) ? ERROR_INVALID_WINDOW_HANDLE : ERROR_INVALID_PARAMETER);
        return 0;
    }
    // A known pair of window and id reuses its record, and clearing due drops a WM_TIMER left from
    // the old period.
    const auto timer = Find(window, id);
    if (timer == TheTimers().end()) TheTimers().push_back({window, id});
    else timer->due = false;
    StartHostTimer(window, id, std::max<UINT>(elapse, 1));
    // Zero means failure, so a timer with id 0 answers 1; its record stays under 0.
    return id ? id : 1;
}

BOOL WINAPI KillTimer(HWND window, UINT_PTR id) {
    const auto timer = Find(window, id);
    if (timer == TheTimers().end()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    StopHostTimer(window, id);
    TheTimers().erase(timer);
    return TRUE;
}
