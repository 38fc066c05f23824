// The windows' timers: which are set, and which have come due since their last WM_TIMER.
// The host's clock reports each period; the message queue takes WM_TIMER from here last.
#pragma once

#include <windows.h>

namespace platform {

// Takes WM_TIMER for the first due timer of a window the filter accepts.
bool TakeDueTimer(MSG* out, HWND filter, UINT first, UINT last, bool remove);
// A window that goes ends its timers.
void KillTimersOf(HWND window);
// The host's clock: a period of the timer has passed.
void TimerElapsed(HWND window, UINT_PTR id);

// The host side: calls TimerElapsed every `elapse` milliseconds until stopped; starting a
// timer that runs starts its period again.
void StartHostTimer(HWND window, UINT_PTR id, UINT elapse);
void StopHostTimer(HWND window, UINT_PTR id);

}  // namespace platform
