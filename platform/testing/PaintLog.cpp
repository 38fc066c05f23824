/*
 * Records the areas painted in one window while the log lives; Take hands them over and leaves the
 * log empty.
 */
#include <testing/window.h>

#include "window/Paint.h"

#include <utility>

namespace testing_window {

PaintLog::PaintLog(HWND window) {
    platform::ObservePaints([this, window](HWND painted, const RECT& area) {
        if (painted == window) areas_.push_back(area);
    });
}

// The observer holds this log's address, so it must go first.
PaintLog::~PaintLog() { platform::ObservePaints(nullptr); }

std::vector<RECT> PaintLog::Take() { return std::exchange(areas_, {}); }

}  // namespace testing_window
