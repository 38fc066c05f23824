/*
 * Starts each test on a reset 640 x 480 display with a window of its own, and takes it down in
 * reverse order.
 */
#include "Tool/tiles/DisplayTest.h"

#include <ddraw.h>
#include <platform_testing.h>

#include "support/PlainDisplay.h"

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

}  // namespace

void DisplayTest::SetUp() {
    testing_display::Reset();
    testing_display::UseSize(kScreenWidth, kScreenHeight);
    window = test_support::CreatePlainWindow(400, 300);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(test_support::StartDisplay(window, kScreenWidth, kScreenHeight), nullptr);
}

void DisplayTest::TearDown() {
    // Pictures are released while the display they came from is still running.
    for (cPicture& target : targets) target.Release();
    targets.clear();
    test_support::StopDisplay();
    if (window != nullptr) DestroyWindow(window);
    testing_display::Reset();
}

cPicture& DisplayTest::MakeTarget(int width, int height) {
    // A list keeps earlier references valid when more targets are added.
    cPicture& target = targets.emplace_back();
    EXPECT_TRUE(target.CreateOffscreen(width, height, DDSCAPS_SYSTEMMEMORY));
    return target;
}
