// cDialog through the real dialog manager: item texts and numbers, the modal run's result.
#include "DialogTestApp.h"

#include "Tool/window/cDialog.h"
#include "res/ResourceIds.h"

#include <platform_testing.h>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

namespace {

// Runs `body` when the dialog starts (template 103 has edits 1000 and 1001), then ends with
// `result`.
class ProbeDialog : public cDialog {
public:
    ProbeDialog(std::function<void(ProbeDialog&)> body, INT_PTR result) : body_(std::move(body)), result_(result) {}

    BOOL DlgProc(UINT message, WPARAM, LPARAM) override {
        // Other messages are left to the dialog manager. WM_INITDIALOG arrives while the dialog is
        // being created, so the body has run before DoModal or CreateModeless returns.
        if (message != WM_INITDIALOG) return FALSE;
        handleSeen_ = GetHandle();
        body_(*this);
        End(result_);
        return FALSE;
    }

    // Keeps the handle value after the window is gone, so a test can still ask IsWindow about it;
    // null means WM_INITDIALOG never came.
    HWND handleSeen_ = nullptr;

private:
    std::function<void(ProbeDialog&)> body_;
    INT_PTR result_;
};

TEST(cDialog, GetItemIntFollowsAtoiOnTheFirst255Characters) {
    struct Case {
        std::string text;
        int expected;
    };
    // In the 300-character case the 7 is the 255th character: a cut one character earlier would
    // read 0, one later 78.
    const Case cases[] = {
        {" 42abc", 42},
        {"", 0},
        {"-7", -7},
        {"abc", 0},
        {"+12", 12},
        {std::string(254, '0') + "7" + std::string(45, '8'), 7},  // 300 characters, cut to 255
        {"99999999999", INT_MAX},                                 // beyond int: held at the end
        {"-99999999999", INT_MIN},
    };
    DialogTestApp app;
    ProbeDialog dialog(
        [&](ProbeDialog& d) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.text);
                d.SetItemText(IDC_NEWMAP_WIDTH, c.text.c_str());
                EXPECT_EQ(d.GetItemInt(IDC_NEWMAP_WIDTH), c.expected);
            }
        },
        IDOK);
    // A dialog that failed to open would skip every check in the body; the IDOK result rules that
    // out.
    EXPECT_EQ(dialog.DoModal(&app, IDD_NEWMAP, nullptr), IDOK);
}

TEST(cDialog, SetItemIntWritesSignedDecimal) {
    DialogTestApp app;
    std::string shown;
    // Both flags start at the opposite of what is expected, so a body that never ran fails the
    // test.
    bool setResult = false, missingResult = true;
    ProbeDialog dialog(
        [&](ProbeDialog& d) {
            setResult = d.SetItemInt(IDC_NEWMAP_HEIGHT, -1);
            char text[16] = {};
            // The length is that of "-1", without the terminating null.
            EXPECT_EQ(d.GetItemText(IDC_NEWMAP_HEIGHT, text, sizeof text), 2u);
            shown = text;
            // The template has no item 4711, so the write must report failure.
            missingResult = d.SetItemInt(4711, 5);
        },
        IDOK);
    dialog.DoModal(&app, IDD_NEWMAP, nullptr);
    EXPECT_TRUE(setResult);
    EXPECT_EQ(shown, "-1");
    EXPECT_FALSE(missingResult);
}

TEST(cDialog, DoModalReturnsExactlyTheValueGivenToEndAndForgetsTheWindow) {
    DialogTestApp app;
    for (INT_PTR value : {INT_PTR{0}, INT_PTR{2}, INT_PTR{40006}, INT_PTR{-1}, INT_PTR{0x7fffffff}}) {
        SCOPED_TRACE(value);
        ProbeDialog dialog([](ProbeDialog&) {}, value);
        EXPECT_EQ(dialog.DoModal(&app, IDD_NEWMAP, nullptr), value);
        // DoModal also returns -1 when no dialog could be created; a recorded handle tells that
        // from the -1 passed to End.
        ASSERT_NE(dialog.handleSeen_, nullptr);
        EXPECT_FALSE(IsWindow(dialog.handleSeen_));
        EXPECT_EQ(dialog.GetHandle(), nullptr);
    }
}

TEST(cDialog, AMissingTemplateFailsLikeTheDialogManager) {
    DialogTestApp app;
    ProbeDialog dialog([](ProbeDialog&) {}, IDOK);
    EXPECT_EQ(dialog.DoModal(&app, 4242, nullptr), -1);
    EXPECT_FALSE(dialog.CreateModeless(&app, 4242, nullptr));
}

TEST(cDialog, AModelessDialogBindsOnItsFirstMessage) {
    DialogTestApp app;
    ProbeDialog dialog([](ProbeDialog&) {}, IDOK);
    ASSERT_TRUE(dialog.CreateModeless(&app, IDD_NEWMAP, nullptr));
    EXPECT_EQ(dialog.GetHandle(), dialog.handleSeen_);
    // The handle must lead back to this very object, not to a temporary wrapper.
    EXPECT_EQ(cWindow::FromHandle(dialog.GetHandle()), &dialog);
    dialog.Destroy();
    EXPECT_FALSE(IsWindow(dialog.handleSeen_));
}

}  // namespace
