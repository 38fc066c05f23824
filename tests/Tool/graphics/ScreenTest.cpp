/*
 * Checks what reaches the user's screen: a blit from the back buffer into a window, and the
 * message boxes shown on errors. A message box holds up its caller until it is answered, so
 * AnswerTheBox queues the answer as a script step before it runs the action, and hands back what
 * the box showed for the test to compare.
 */
#include <gtest/gtest.h>

#include "GraphicsFixture.h"
#include "Tool/support/Diagnostics.h"
#include "Tool/graphics/cClipper.h"

namespace {

using ScreenTest = GraphicsTest;

// Runs `action`, which shows one message box, and returns that box as the user saw it.
testing_window::MessageBoxInfo AnswerTheBox(const std::function<void()>& action) {
    // These texts remain if there is not exactly one box open, so the caller's comparisons fail
    // visibly.
    testing_window::MessageBoxInfo seen = {nullptr, "<none>", "<none>"};
    testing_window::Script script;
    script.Then([&] {
        const std::vector<testing_window::MessageBoxInfo> boxes = testing_window::OpenMessageBoxes();
        if (boxes.size() == 1) seen = boxes[0];
        // Answered whatever the number of boxes, so that the action can return.
        testing_window::AnswerMessageBox(IDOK);
    });
    action();
    // Nothing left pending proves that the step ran, and so that the action waited for an answer.
    EXPECT_EQ(script.Pending(), 0u);
    return seen;
}

// The view's paint: the back buffer's screen rectangle of the window, blitted to the primary
// through the window's clipper, lands in the window's client area.
TEST_F(ScreenTest, BlitThroughAClipperLandsInTheWindow) {
    StartDisplay();
    RECT client = {};
    GetClientRect(window, &client);
    POINT origin = {0, 0};
    // The back buffer is addressed in screen coordinates, so the client area's corner has to be
    // converted before rectangles are built from it.
    ClientToScreen(window, &origin);
    cRect screen;
    screen.Set(origin.x, origin.y, origin.x + client.right, origin.y + client.bottom);
    cPicture& back = g_Display.GetBackBuffer();
    ASSERT_TRUE(back.ColorFill(&screen, 0xF800));
    cRect corner;
    // The white corner covers columns 0 to 2 and rows 0 to 1 of the client area. Below, (2, 1)
    // must be white and (3, 1) red, which would reveal a blit shifted by even one pixel.
    corner.Set(origin.x, origin.y, origin.x + 3, origin.y + 2);
    ASSERT_TRUE(back.ColorFill(&corner, 0xFFFF));
    cClipper clipper;
    ASSERT_TRUE(clipper.Create(window));
    EXPECT_TRUE(g_Display.GetPrimary().SetClipper(&clipper));
    EXPECT_TRUE(g_Display.GetPrimary().Blt(&screen, back, &screen, DDBLT_WAIT, nullptr));
    // The clipper is detached from the primary before it is released.
    EXPECT_TRUE(g_Display.GetPrimary().SetClipper(nullptr));
    clipper.Release();
    EXPECT_EQ(testing_window::ClientPixel(window, 0, 0), 0xFFFFFFu);
    EXPECT_EQ(testing_window::ClientPixel(window, 2, 1), 0xFFFFFFu);
    EXPECT_EQ(testing_window::ClientPixel(window, 3, 1), 0xFF0000u);
    EXPECT_EQ(testing_window::ClientPixel(window, client.right - 1, client.bottom - 1), 0xFF0000u);
}

TEST_F(ScreenTest, MissingDirectDrawIsShownAndInitFails) {
    testing_display::FailDirectDrawCreation(true);
    const testing_window::MessageBoxInfo box = AnswerTheBox([] { EXPECT_FALSE(g_Display.Init(nullptr)); });
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(box.caption, "DirectX Error!");
    EXPECT_EQ(box.text, "DirectX Initialization Failed.\nPlease reinstall DirectX3.0\n\nDirectDrawCreate() Failed");
    EXPECT_EQ(g_Display.GetDirectDraw(), nullptr);
}

TEST_F(ScreenTest, SystemErrorShowsTheTextOfTheLastError) {
    // The expected text comes from the system itself, so the test does not depend on the wording
    // or language of its messages.
    char expected[1024] = "";
    ASSERT_GT(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, ERROR_FILE_NOT_FOUND, 0, expected, sizeof(expected),
                             nullptr),
              0u);
    // Set after FormatMessageA, which may change the last error itself.
    SetLastError(ERROR_FILE_NOT_FOUND);
    testing_window::MessageBoxInfo box = AnswerTheBox(ShowSystemError);
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(box.caption, "System Error");
    EXPECT_EQ(box.text, expected);
    // A code without text shows an empty box.
    SetLastError(0x20001234);
    box = AnswerTheBox(ShowSystemError);
    EXPECT_EQ(box.caption, "System Error");
    EXPECT_EQ(box.text, "");
}

}  // namespace
