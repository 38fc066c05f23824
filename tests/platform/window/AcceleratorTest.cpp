// Keyboard accelerators and greyed menu items: a key combination becomes its command only with
// exactly its modifier keys, and a greyed item shows disabled and sends nothing.
#include "WindowFixture.h"

using namespace testing_window;

namespace {

constexpr WORD kUndo = 401;
constexpr WORD kRedo = 402;

struct Combination {
    const char* name;
    int key;
    DWORD keys;
    int command;  // 0: no accelerator, the key reaches the window
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the structure.
void PrintTo(const Combination& combination, std::ostream* out) { *out << combination.name; }

class AcceleratorTest : public WindowTest, public ::testing::WithParamInterface<Combination> {};

TEST_P(AcceleratorTest, KeyBecomesTheCommandOnlyWithExactlyItsModifiers) {
    // Both entries use the same key and differ only in FSHIFT, so Ctrl+Shift+Z must pass over the
    // first entry and reach the second.
    ACCEL entries[] = {{FVIRTKEY | FCONTROL, 'Z', kUndo}, {FVIRTKEY | FCONTROL | FSHIFT, 'Z', kRedo}};
    HACCEL table = CreateAcceleratorTableA(entries, 2);
    ASSERT_NE(table, nullptr);
    HWND window = CreateTopLevel(200, 100);
    PumpMessages();
    Log().clear();
    ASSERT_TRUE(TypeKey(window, GetParam().key, GetParam().keys));
    MSG msg;
    // Drains the queue as a program's loop would. A message that the table translates is not
    // dispatched, so its key down never reaches the window procedure or the log.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        if (!TranslateAcceleratorA(window, table, &msg)) DispatchMessageA(&msg);
    EXPECT_TRUE(DestroyAcceleratorTable(table));
    // The handle is dead after the first call, so destroying it again reports failure.
    EXPECT_FALSE(DestroyAcceleratorTable(table));

    const std::vector<RecordedMessage> commands = Messages(WM_COMMAND, window);
    std::size_t keyDowns = 0;
    // Counts only the tested key, since a modifier's own key down would otherwise be mixed in.
    for (const RecordedMessage& down : Messages(WM_KEYDOWN, window)) keyDowns += down.wParam == WPARAM(GetParam().key);
    if (GetParam().command) {
        ASSERT_EQ(commands.size(), 1u);
        // The high word 1 marks a command from an accelerator, where a menu choice has 0. For
        // Ctrl+Z the value is 65536 + 401 = 65937.
        EXPECT_EQ(commands[0].wParam, MAKEWPARAM(GetParam().command, 1));
        EXPECT_EQ(keyDowns, 0u) << "a translated key is not dispatched";
    } else {
        EXPECT_TRUE(commands.empty());
        EXPECT_EQ(keyDowns, 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Combinations, AcceleratorTest,
                         ::testing::Values(Combination{"CtrlZ", 'Z', MK_CONTROL, kUndo},
                                           Combination{"CtrlShiftZ", 'Z', MK_CONTROL | MK_SHIFT, kRedo},
                                           Combination{"PlainZ", 'Z', 0, 0}, Combination{"ShiftZ", 'Z', MK_SHIFT, 0},
                                           Combination{"CtrlY", 'Y', MK_CONTROL, 0}),
                         [](const ::testing::TestParamInfo<Combination>& info) { return std::string(info.param.name); });

TEST_F(WindowTest, KeyStateTellsTheModifiersHeldWithTheKeyBeingHandled) {
    HWND window = CreateTopLevel(200, 100);
    std::vector<std::pair<bool, bool>> held;  // control, shift at each 'K' down
    // Returning false lets the message go on to its usual handling, so this only observes.
    Override() = [&](HWND, UINT message, WPARAM wParam, LPARAM, LRESULT&) {
        // GetKeyState sets the top bit of its 16-bit result while a key is down, which makes the
        // value negative.
        if (message == WM_KEYDOWN && wParam == 'K') held.emplace_back(GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_SHIFT) < 0);
        return false;
    };
    // Clears what creation left in the queue. The three keys below are then typed before the next
    // pump, so each must be handled with its own modifiers and not with those of the last one
    // typed.
    PumpMessages();
    ASSERT_TRUE(TypeKey(window, 'K', MK_CONTROL));
    ASSERT_TRUE(TypeKey(window, 'K', MK_SHIFT));
    ASSERT_TRUE(TypeKey(window, 'K'));
    PumpMessages();
    // The function refers to the local vector, so it is removed before that goes out of scope.
    Override() = nullptr;
    EXPECT_EQ(held, (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}, {false, false}}));
}

TEST_F(WindowTest, GreyedMenuItemShowsDisabledAndSendsNothing) {
    HMENU bar = CreateMenu();
    HMENU edit = CreatePopupMenu();
    AppendMenuA(edit, MF_STRING, kUndo, "&Undo\tCtrl+Z");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), "&Edit");
    HWND window = CreateWindowExA(0, kClass, "Menu", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, nullptr, bar,
                                  nullptr, nullptr);
    // This window is created without CreateTopLevel, so it is added to the fixture's list by hand.
    windows_.push_back(window);
    PumpMessages();
    Log().clear();

    // The result is the previous state, with -1 for an unknown command. MF_ENABLED is 0, so it
    // still differs from failure. The command is found in the pop-up although the bar is passed.
    EXPECT_EQ(EnableMenuItem(bar, kUndo, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(GetMenuState(bar, kUndo, MF_BYCOMMAND), UINT(MF_GRAYED));
    EXPECT_FALSE(MenuItemShownEnabled(window, kUndo));
    // The result is left unchecked; what counts is that no WM_COMMAND follows.
    ChooseMenu(window, kUndo);
    PumpMessages();
    EXPECT_TRUE(Messages(WM_COMMAND, window).empty());

    EXPECT_EQ(EnableMenuItem(bar, kUndo, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    EXPECT_TRUE(MenuItemShownEnabled(window, kUndo));
    ASSERT_TRUE(ChooseMenu(window, "&Edit", "&Undo\tCtrl+Z"));
    PumpMessages();
    EXPECT_EQ(Messages(WM_COMMAND, window).size(), 1u);

    EXPECT_EQ(EnableMenuItem(bar, 999, MF_BYCOMMAND | MF_GRAYED), -1);
    EXPECT_EQ(GetMenuState(bar, 999, MF_BYCOMMAND), UINT(-1));
}

}  // namespace
