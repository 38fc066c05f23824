// The windows' timers on Qt's clock: one QTimer a timer, reporting each period to the window
// core, which makes WM_TIMER of it.
#include "window/Timers.h"

#include <QTimer>

#include <map>
#include <memory>
#include <utility>

namespace platform {

namespace {

using TimerKey = std::pair<HWND, UINT_PTR>;

std::map<TimerKey, std::unique_ptr<QTimer>>& TheHostTimers() {
    static std::map<TimerKey, std::unique_ptr<QTimer>> timers;
    return timers;
}

}  // namespace

void StartHostTimer(HWND window, UINT_PTR id, UINT elapse) {
    std::unique_ptr<QTimer>& timer = TheHostTimers()[{window, id}];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, [window, id] { TimerElapsed(window, id); });
    }
    timer->start(static_cast<int>(elapse));
}

void StopHostTimer(HWND window, UINT_PTR id) { TheHostTimers().erase({window, id}); }

}  // namespace platform
