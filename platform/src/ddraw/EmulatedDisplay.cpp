/*
 * Holds the display settings that tests choose and turns them into the mode a DirectDraw object
 * starts in. The testing_display functions write one shared Settings object, which
 * InitialDisplayMode and DirectDrawAvailable read afresh at each call. A DirectDraw object copies
 * the mode when it is constructed, so settings must be made before that to affect it.
 */
#include "ddraw/EmulatedDisplay.h"

#include <platform_testing.h>

namespace {

struct Settings {
    testing_display::Format format = testing_display::Format::Rgb565;
    int width = 0;
    int height = 0;
    bool failCreation = false;
};

Settings& CurrentSettings() {
    // Built on first use, so callers need not care about the order of static initialisation.
    static Settings settings;
    return settings;
}

platform::PixelLayout LayoutOf(testing_display::Format format) {
    switch (format) {
        case testing_display::Format::Rgb565: return platform::PixelLayout::Rgb565;
        case testing_display::Format::Rgb555: return platform::PixelLayout::Rgb555;
        case testing_display::Format::Indexed8: return platform::PixelLayout::Indexed8;
        case testing_display::Format::Indexed4: return platform::PixelLayout::Indexed4;
        case testing_display::Format::Rgb32: return platform::PixelLayout::Rgb32;
    }
    return platform::PixelLayout::Rgb565;
}

}  // namespace

namespace platform {

DisplayMode InitialDisplayMode() {
    const Settings& settings = CurrentSettings();
    DisplayMode mode;
    mode.layout = LayoutOf(settings.format);
    // Each side falls back to the real screen on its own, when it is zero or negative.
    mode.width = settings.width > 0 ? settings.width : GetSystemMetrics(SM_CXSCREEN);
    mode.height = settings.height > 0 ? settings.height : GetSystemMetrics(SM_CYSCREEN);
    return mode;
}

bool DirectDrawAvailable() { return !CurrentSettings().failCreation; }

}  // namespace platform

namespace testing_display {

void UseFormat(Format format) { CurrentSettings().format = format; }

void UseSize(int width, int height) {
    CurrentSettings().width = width;
    CurrentSettings().height = height;
}

void FailDirectDrawCreation(bool fail) { CurrentSettings().failCreation = fail; }

void Reset() { CurrentSettings() = Settings{}; }

}  // namespace testing_display
