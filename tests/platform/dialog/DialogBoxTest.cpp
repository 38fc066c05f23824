// The dialog manager through the real layer: creation from a template, the modal run, items.
#include "ProbeDialog.h"

#include <platform_testing.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using probe::Probe;

namespace {

// The count runs on for as long as the program does, so a test compares it with an earlier reading
// and not with a fixed number.
int g_ownerPaints = 0;

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) ++g_ownerPaints;
    // Default handling validates the painted area. Without it the window would stay invalid and
    // WM_PAINT would keep coming.
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND MakeOwner() {
    WNDCLASSEXA info{};
    info.cbSize = sizeof info;
    info.lpfnWndProc = OwnerProc;
    info.lpszClassName = "ProbeOwner";
    RegisterClassExA(&info);
    // The caller owns the window and has to destroy it.
    return CreateWindowExA(0, "ProbeOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                           nullptr, probe::kInstance, nullptr);
}

int CountOf(const Probe& probe, int id, int code) {
    return static_cast<int>(std::count_if(probe.commands.begin(), probe.commands.end(),
                                          [&](const probe::Command& c) { return c.id == id && c.code == code; }));
}

// Reads the text as the program does, in the ANSI code page and cut to 63 characters. The function
// of the same name in testing_dialog returns UTF-8.
std::string ItemText(HWND dialog, int id) {
    char text[64] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

}  // namespace

TEST(DialogBox, InitDialogComesFirstWithTheControlsMadeAndTheInitValue) {
    Probe probe;
    testing_window::Script script;
    // Run does not return until the dialog ends, so the step is queued beforehand and must close
    // the dialog itself.
    script.Then([] { testing_dialog::PressKey(testing_dialog::OpenDialog(), VK_ESCAPE); });
    probe::Run(probe);
    ASSERT_FALSE(probe.messages.empty());
    EXPECT_EQ(probe.messages.front(), static_cast<UINT>(WM_INITDIALOG));
    EXPECT_TRUE(probe.controlsAtInit);
    EXPECT_EQ(probe.numberTextAtInit, "12");
    EXPECT_EQ(probe.initParam, reinterpret_cast<LPARAM>(&probe));
}

TEST(DialogBox, ReturnsTheValueGivenToEndDialogAndItsWindowIsGone) {
    Probe probe;
    probe.endOnApply = true;
    HWND seen = nullptr;
    testing_window::Script script;
    script.Then([&] {
        // The handle is saved while the dialog is open, since after Run there is no open dialog
        // left to ask for.
        seen = testing_dialog::OpenDialog();
        EXPECT_TRUE(IsWindowVisible(seen));
        testing_dialog::ClickButton(seen, probe::kApply);
    });
    EXPECT_EQ(probe::Run(probe), probe::kApply);
    ASSERT_NE(seen, nullptr);
    EXPECT_FALSE(IsWindow(seen));
    EXPECT_EQ(testing_dialog::OpenDialog(), nullptr);
}

TEST(DialogBox, AMissingTemplateFails) {
    // The valid template is registered first, so the lookup fails over the requested id alone. The
    // modal call reports this as -1 and the modeless one as null.
    probe::RegisterTemplate();
    EXPECT_EQ(DialogBoxParamA(probe::kInstance, MAKEINTRESOURCEA(probe::kMissingTemplate), nullptr, probe::Procedure, 0), -1);
    EXPECT_EQ(CreateDialogParamA(probe::kInstance, MAKEINTRESOURCEA(probe::kMissingTemplate), nullptr, probe::Procedure, 0),
              nullptr);
}

TEST(DialogBox, TheOwnerIsDisabledWhileOtherWindowsGoOnPainting) {
    HWND owner = MakeOwner();
    ASSERT_NE(owner, nullptr);
    testing_window::PumpMessages();
    Probe probe;
    int paintsBefore = 0;
    testing_window::Script script;
    // The check takes two steps because InvalidateRect only marks the window. The paint has to
    // come from the dialog's own message loop, between this step and the next.
    script.Then([&] {
        EXPECT_FALSE(IsWindowEnabled(owner));
        paintsBefore = g_ownerPaints;
        InvalidateRect(owner, nullptr, TRUE);
    });
    script.Then([&] {
        EXPECT_GT(g_ownerPaints, paintsBefore);
        testing_dialog::PressKey(testing_dialog::OpenDialog(), VK_ESCAPE);
    });
    EXPECT_EQ(probe::Run(probe, owner), IDCANCEL);
    // The owner must be enabled again by the time Run returns, or the user would be left with a
    // window that takes no input.
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_FALSE(probe.ownerEnabledWhileOpen);
    DestroyWindow(owner);
}

// How the user closes the dialog, and the command the procedure hears.
struct Closing {
    // This becomes part of the generated test name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    // A plain function pointer, so the lambdas in the list below cannot capture anything.
    void (*act)(HWND dialog);
    int command;
};

class DialogClosing : public ::testing::TestWithParam<Closing> {};

TEST_P(DialogClosing, SendsTheButtonCommand) {
    Probe probe;
    // This is set for every case but matters to the one that presses kApply, which would otherwise
    // leave the dialog open and Run waiting.
    probe.endOnApply = true;
    HWND dialog = nullptr;
    testing_window::Script script;
    script.Then([&] {
        dialog = testing_dialog::OpenDialog();
        GetParam().act(dialog);
    });
    EXPECT_EQ(probe::Run(probe), GetParam().command);
    ASSERT_FALSE(probe.commands.empty());
    // The last command is the one checked, because typing into an edit puts change notifications
    // ahead of the button's.
    const probe::Command& last = probe.commands.back();
    EXPECT_EQ(last.id, GetParam().command);
    EXPECT_EQ(last.code, BN_CLICKED);
    // Exactly one click may arrive; a key that was both translated by the dialog and handled by
    // the button would count twice.
    EXPECT_EQ(CountOf(probe, GetParam().command, BN_CLICKED), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, DialogClosing,
    ::testing::Values(
        Closing{"EnterInAnEdit",
                [](HWND d) {
                    // Enter pressed after typing in an edit goes to the default button, so IDOK is
                    // expected although no button was touched.
                    testing_dialog::TypeInto(d, probe::kNumberEdit, "7");
                    testing_dialog::PressKey(d, VK_RETURN);
                },
                IDOK},
        Closing{"EnterOnAFocusedButton",
                [](HWND d) {
                    // A focused push button takes Enter in place of the default one, so the
                    // command is kApply and not IDOK.
                    SetFocus(GetDlgItem(d, probe::kApply));
                    testing_dialog::PressKey(d, VK_RETURN);
                },
                probe::kApply},
        Closing{"Escape", [](HWND d) { testing_dialog::PressKey(d, VK_ESCAPE); }, IDCANCEL},
        Closing{"CloseBox", [](HWND d) { testing_dialog::CloseDialog(d); }, IDCANCEL},
        Closing{"CancelButton", [](HWND d) { testing_dialog::ClickButton(d, IDCANCEL); }, IDCANCEL},
        Closing{"OkButton", [](HWND d) { testing_dialog::ClickButton(d, IDOK); }, IDOK}),
    [](const ::testing::TestParamInfo<Closing>& info) { return std::string(info.param.name); });

TEST(DialogBox, ButtonCommandsCarryTheButtonWindow) {
    Probe probe;
    HWND ok = nullptr;
    testing_window::Script script;
    script.Then([&] {
        HWND dialog = testing_dialog::OpenDialog();
        ok = GetDlgItem(dialog, IDOK);
        testing_dialog::PressKey(dialog, VK_RETURN);
    });
    probe::Run(probe);
    ASSERT_FALSE(probe.commands.empty());
    // Besides the id and the code, the command carries the control's window handle, and a
    // procedure may rely on it to tell who sent it.
    EXPECT_EQ(probe.commands.back().control, ok);
}

TEST(DialogBox, EditsReportChangesFromTheProgramAndFromTyping) {
    Probe probe;
    std::string typed;
    testing_window::Script script;
    script.Then([&] {
        HWND dialog = testing_dialog::OpenDialog();
        // Commands heard while the dialog was being set up are dropped, so the counts below start
        // from zero.
        probe.commands.clear();
        EXPECT_TRUE(SetDlgItemTextA(dialog, probe::kNumberEdit, "5"));
        EXPECT_EQ(CountOf(probe, probe::kNumberEdit, EN_CHANGE), 1);
        EXPECT_EQ(probe.commands.back().control, GetDlgItem(dialog, probe::kNumberEdit));
        testing_dialog::TypeInto(dialog, probe::kNumberEdit, "345");
        // One change from the program's text and one for each of the three typed characters make
        // 4. The final text is 345 and not 5345, so TypeInto replaces what was there without a
        // notification of its own.
        EXPECT_EQ(CountOf(probe, probe::kNumberEdit, EN_CHANGE), 4);
        typed = ItemText(dialog, probe::kNumberEdit);
        testing_dialog::PressKey(dialog, VK_ESCAPE);
    });
    probe::Run(probe);
    EXPECT_EQ(typed, "345");
}

TEST(DialogBox, DigitsOnlyEditsRefuseTypedLettersButTakeTheProgramsText) {
    Probe probe;
    std::string typed, set;
    testing_window::Script script;
    script.Then([&] {
        HWND dialog = testing_dialog::OpenDialog();
        testing_dialog::TypeInto(dialog, probe::kDigitsEdit, "4a2");
        typed = ItemText(dialog, probe::kDigitsEdit);
        // The digits-only rule applies to typed characters; text set by the program goes in
        // unfiltered, letters included.
        SetDlgItemTextA(dialog, probe::kDigitsEdit, "x9");
        set = ItemText(dialog, probe::kDigitsEdit);
        testing_dialog::PressKey(dialog, VK_ESCAPE);
    });
    probe::Run(probe);
    EXPECT_EQ(typed, "42");
    EXPECT_EQ(set, "x9");
}

TEST(DialogBox, ItemTextIsCutToTheBufferAndEmptyForAMissingItem) {
    Probe probe;
    testing_window::Script script;
    script.Then([&] {
        HWND dialog = testing_dialog::OpenDialog();
        SetDlgItemTextA(dialog, probe::kNumberEdit, "12345");
        // Filling the buffer beforehand shows that the terminator is really written: of 12345, two
        // characters fit beside it, and 2 is returned.
        char small[3] = {'x', 'x', 'x'};
        EXPECT_EQ(GetDlgItemTextA(dialog, probe::kNumberEdit, small, sizeof small), 2u);
        EXPECT_STREQ(small, "12");
        // The old content shows that a missing item empties the buffer and does not leave it as it
        // was.
        char missing[8] = "old";
        EXPECT_EQ(GetDlgItemTextA(dialog, 4711, missing, sizeof missing), 0u);
        EXPECT_STREQ(missing, "");
        EXPECT_FALSE(SetDlgItemTextA(dialog, 4711, "x"));
        testing_dialog::PressKey(dialog, VK_ESCAPE);
    });
    probe::Run(probe);
}

TEST(DialogBox, ControlsArePlacedFromDialogUnits) {
    Probe probe;
    testing_window::Script script;
    script.Then([&] {
        HWND dialog = testing_dialog::OpenDialog();
        // These are the button's edges in dialog units, 50 by 14 at (130, 41), and they must agree
        // with the template. MapDialogRect scales x by a quarter of the font's average width and y
        // by an eighth of its height.
        RECT expected{130, 41, 180, 55};
        ASSERT_TRUE(MapDialogRect(dialog, &expected));
        RECT placed;
        GetWindowRect(GetDlgItem(dialog, probe::kApply), &placed);
        // GetWindowRect answers in screen coordinates, while the mapped rectangle is relative to
        // the dialog's client area, so both corners are converted before comparing.
        POINT corners[2] = {{placed.left, placed.top}, {placed.right, placed.bottom}};
        ScreenToClient(dialog, &corners[0]);
        ScreenToClient(dialog, &corners[1]);
        EXPECT_EQ(corners[0].x, expected.left);
        EXPECT_EQ(corners[0].y, expected.top);
        EXPECT_EQ(corners[1].x, expected.right);
        EXPECT_EQ(corners[1].y, expected.bottom);
        RECT size{0, 0, 190, 100};
        MapDialogRect(dialog, &size);
        RECT client;
        GetClientRect(dialog, &client);
        // A client rectangle starts at (0, 0), so its right and bottom are the width and height to
        // compare with the template's 190 by 100 units.
        EXPECT_EQ(client.right, size.right);
        EXPECT_EQ(client.bottom, size.bottom);
        // Four horizontal units make the font's average character width, plausible for 8 points.
        RECT unit{0, 0, 4, 8};
        MapDialogRect(dialog, &unit);
        EXPECT_GE(unit.right, 4);
        EXPECT_LE(unit.right, 10);
        // Eight vertical units make the font's height, so this range is for a full line of text.
        EXPECT_GE(unit.bottom, 10);
        EXPECT_LE(unit.bottom, 20);
        testing_dialog::PressKey(dialog, VK_ESCAPE);
    });
    probe::Run(probe);
}

TEST(DialogBox, MultiLineTextKeepsItsLineBreaksAndKoreanShowsAsHangul) {
    Probe probe;
    std::string stored, shown, korean;
    testing_window::Script script;
    script.Then([&] {
        HWND dialog = testing_dialog::OpenDialog();
        SetDlgItemTextA(dialog, probe::kTextBox, "one\r\n\r\nthree\r\n");
        stored = ItemText(dialog, probe::kTextBox);
        // The text is read both through the program's call and as the control shows it, so a line
        // break lost on either side is noticed.
        shown = testing_dialog::ItemText(dialog, probe::kTextBox);
        // Each syllable takes two bytes here and three in UTF-8, so the four bytes set must come
        // back as the six compared below.
        SetDlgItemTextA(dialog, probe::kLabel, "\xC7\xD1\xB1\xDB");  // "한글" in code page 949
        korean = testing_dialog::ItemText(dialog, probe::kLabel);
        testing_dialog::PressKey(dialog, VK_ESCAPE);
    });
    probe::Run(probe);
    EXPECT_EQ(stored, "one\r\n\r\nthree\r\n");
    EXPECT_EQ(shown, "one\r\n\r\nthree\r\n");
    EXPECT_EQ(korean, "\xED\x95\x9C\xEA\xB8\x80");  // UTF-8
}

TEST(DialogBox, AQuitMessageEndsTheRunAndIsLeftForTheOuterLoop) {
    Probe probe;
    HWND dialog = nullptr;
    testing_window::Script script;
    script.Then([&] {
        dialog = testing_dialog::OpenDialog();
        // The dialog is never closed by hand: the quit message alone has to end the modal loop and
        // take the window with it.
        PostQuitMessage(3);
    });
    probe::Run(probe);
    EXPECT_FALSE(IsWindow(dialog));
    MSG message{};
    // The loop must post the quit message again after taking it, with its exit code of 3. Removing
    // it here also keeps it from ending the loop of a later test.
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(message.wParam, 3u);
}

TEST(DialogBox, AModelessDialogStaysUntilDestroyed) {
    // The template is registered by hand because this test does not go through probe::Run.
    probe::RegisterTemplate();
    Probe probe;
    HWND dialog = CreateDialogParamA(probe::kInstance, MAKEINTRESOURCEA(probe::kTemplate), nullptr, probe::Procedure,
                                     reinterpret_cast<LPARAM>(&probe));
    ASSERT_NE(dialog, nullptr);
    // WM_INITDIALOG is sent during creation, so it is already recorded when CreateDialogParamA
    // returns.
    EXPECT_EQ(probe.messages.front(), static_cast<UINT>(WM_INITDIALOG));
    EXPECT_FALSE(IsWindowVisible(dialog));  // the template has no WS_VISIBLE
    // EndDialog succeeds on a modeless dialog but does not destroy it; that takes DestroyWindow,
    // after which the same call fails on the dead handle.
    EXPECT_TRUE(EndDialog(dialog, 5));
    EXPECT_TRUE(IsWindow(dialog));
    EXPECT_TRUE(DestroyWindow(dialog));
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_FALSE(EndDialog(dialog, 5));
}
