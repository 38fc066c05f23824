#include "DisplayScene.h"

#include <platform_testing.h>

#include <cstdio>

#include "support/PlainDisplay.h"

DisplayScene::DisplayScene(int screenWidth, int screenHeight, int viewWidth, int viewHeight) {
    testing_display::UseSize(screenWidth, screenHeight);
    m_View = test_support::CreatePlainWindow(viewWidth, viewHeight);
    // The benchmarks that need the display then fail their first operation and say so.
    if (const char* failed = test_support::StartDisplay(m_View, screenWidth, screenHeight))
        std::fprintf(stderr, "The scene is not ready: %s failed\n", failed);
}

DisplayScene::~DisplayScene() {
    test_support::StopDisplay();
    if (m_View) DestroyWindow(m_View);
}
