// MessageBoxA as the program's error boxes use it: owner, text, caption and MB_OK.
#include <platform_testing.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST(MessageBox, ShowsTextAndCaptionOverItsDisabledOwnerUntilAnswered) {
    WNDCLASSEXA info{};
    info.cbSize = sizeof info;
    info.lpfnWndProc = PlainProc;
    info.lpszClassName = "BoxOwner";
    ASSERT_NE(RegisterClassExA(&info), 0);
    HWND owner = CreateWindowExA(0, "BoxOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                 nullptr, nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    std::vector<testing_window::MessageBoxInfo> seen;
    // Starts as true so that a step that never ran fails the check below.
    bool ownerEnabled = true;
    testing_window::Script script;
    // The step runs while MessageBoxA waits. It copies the box's details and the owner's state
    // first and answers last, because the list of open boxes is empty once the box is gone.
    script.Then([&] {
        seen = testing_window::OpenMessageBoxes();
        ownerEnabled = IsWindowEnabled(owner);
        testing_window::AnswerMessageBox(IDOK);
    });
    EXPECT_EQ(MessageBoxA(owner, "Map cannot be resized.", "Error", MB_OK), IDOK);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].owner, owner);
    EXPECT_EQ(seen[0].text, "Map cannot be resized.");
    EXPECT_EQ(seen[0].caption, "Error");
    EXPECT_FALSE(ownerEnabled);
    // The owner is disabled only while the box is open; by the time the call returns it must take
    // input again.
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_TRUE(testing_window::OpenMessageBoxes().empty());
    DestroyWindow(owner);
}

}  // namespace
