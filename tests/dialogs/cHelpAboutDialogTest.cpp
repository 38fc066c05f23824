// The help and about boxes, and the icon they and the main window show.
#include "DialogTestApp.h"

#include "dialogs/cAboutDialog.h"
#include "dialogs/cHelpDialog.h"
#include "res/HelpText.h"
#include "res/ResourceIds.h"

#include <platform_testing.h>
#include <resources/IconImage.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

// Runs one modal dialog from open to close. The step is queued first because DoModal does not
// return until the dialog has ended. `act` then gets the open dialog's handle and has to end it
// itself, and what DoModal returns tells the caller which way it ended.
INT_PTR RunDialog(cDialog& dialog, int number, std::function<void(HWND)> act) {
    DialogTestApp app;
    testing_window::Script script;
    script.Then([&] { act(testing_dialog::OpenDialog()); });
    return dialog.DoModal(&app, number, nullptr);
}

TEST(cHelpDialog, ShowsTheKoreanHelpText) {
    // strlen counts bytes, not characters. The 17 Hangul syllables take two bytes each and the
    // other 14 characters one, so 17 * 2 + 14 = 48. The same text in UTF-8 would be 65 bytes long.
    EXPECT_EQ(std::strlen(g_HelpText), 48u);
    cHelpDialog dialog;
    std::string shown;
    const INT_PTR result = RunDialog(dialog, IDD_HELP, [&](HWND d) {
        shown = testing_dialog::ItemText(d, IDC_HELP_TEXT);
        testing_dialog::PressKey(d, VK_RETURN);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(shown, "도움말을 좀 쓸까 했는데...\r\n\r\n아직 도움말 없음\r\n");
}

// Only OK has a button; Escape and the close box give IDCANCEL.
TEST(cHelpDialog, AndTheAboutBoxEndWithTheButtonOrKeyChosen) {
    struct Case {
        int number;
        std::function<void(HWND)> act;
        INT_PTR expected;
    };
    const Case cases[] = {
        {IDD_HELP, [](HWND d) { testing_dialog::ClickButton(d, IDOK); }, IDOK},
        {IDD_HELP, [](HWND d) { testing_dialog::PressKey(d, VK_ESCAPE); }, IDCANCEL},
        {IDD_HELP, [](HWND d) { testing_dialog::CloseDialog(d); }, IDCANCEL},
        {IDD_ABOUT, [](HWND d) { testing_dialog::PressKey(d, VK_RETURN); }, IDOK},
        {IDD_ABOUT, [](HWND d) { testing_dialog::PressKey(d, VK_ESCAPE); }, IDCANCEL},
        {IDD_ABOUT, [](HWND d) { testing_dialog::CloseDialog(d); }, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        cHelpDialog help;
        cAboutDialog about;
        // The cast gives both branches the common type cDialog&. Without it the two unrelated
        // dialog types could not meet in one conditional expression.
        cDialog& dialog = c.number == IDD_HELP ? static_cast<cDialog&>(help) : about;
        EXPECT_EQ(RunDialog(dialog, c.number, c.act), c.expected);
    }
}

TEST(cAboutDialog, ShowsTheIconAtItsSize) {
    cAboutDialog dialog;
    std::string iconText;
    // Zeroed so that a failed lookup leaves a size of 0, which the checks below report.
    RECT icon{};
    RunDialog(dialog, IDD_ABOUT, [&](HWND d) {
        iconText = testing_dialog::ItemText(d, IDC_STATIC);  // the first static: the icon
        HWND child = GetDlgItem(d, IDC_STATIC);
        GetWindowRect(child, &icon);
        testing_dialog::ClickButton(d, IDOK);
    });
    EXPECT_EQ(iconText, "");
    EXPECT_EQ(icon.right - icon.left, 32);
    EXPECT_EQ(icon.bottom - icon.top, 32);
}

TEST(ProgramIcon, HasA32And16PixelImageOf16ColoursAndLoads) {
    DialogTestApp app;
    EXPECT_NE(LoadIconA(app.GetInstance(), MAKEINTRESOURCEA(IDI_ZARN)), nullptr);
    const platform::IconGroup* icon = platform::FindIconGroup(app.GetInstance(), MAKEINTRESOURCEA(IDI_ZARN));
    // These two checks stop the test on failure, because the loop dereferences the group and
    // expects the 32-pixel image first and the 16-pixel one second.
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(icon->imageCount, 2);
    for (int i = 0; i < icon->imageCount; ++i) {
        const platform::IconImage& image = icon->images[i];
        EXPECT_EQ(image.width, i == 0 ? 32 : 16);
        EXPECT_EQ(image.height, image.width);
        for (int y = 0; y < image.height; ++y) {
            const std::string row = image.rows[y];
            ASSERT_EQ(row.size(), static_cast<size_t>(image.width)) << "row " << y;
            // npos means that no character falls outside the set. The sixteen hex digits allow for
            // the sixteen colours, and a dot is accepted beside them.
            EXPECT_EQ(row.find_first_not_of("0123456789ABCDEF."), std::string::npos) << "row " << y;
        }
    }
}

}  // namespace
