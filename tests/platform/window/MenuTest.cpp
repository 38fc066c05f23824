// Menus changed while their window shows them: items inserted and deleted by position and by
// command, pop-ups inside pop-ups, and what the menu bar then shows and sends.
#include "WindowFixture.h"

using namespace testing_window;

namespace {

constexpr UINT kLoad = 501;
constexpr UINT kSave = 502;
constexpr UINT kFirst = 510;

class MenuTest : public WindowTest {
protected:
    // A shown window whose menu bar has "&File" with Load and Save.
    void SetUp() override {
        WindowTest::SetUp();
        bar_ = CreateMenu();
        file_ = CreatePopupMenu();
        AppendMenuA(file_, MF_STRING, kLoad, "&Load");
        AppendMenuA(file_, MF_STRING, kSave, "&Save");
        AppendMenuA(bar_, MF_POPUP, reinterpret_cast<UINT_PTR>(file_), "&File");
        window_ = CreateWindowExA(0, kClass, "Menu", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, nullptr, bar_,
                                  nullptr, nullptr);
        windows_.push_back(window_);
        PumpMessages();
        Log().clear();
    }

    HMENU bar_ = nullptr;
    HMENU file_ = nullptr;
    HWND window_ = nullptr;
};

TEST_F(MenuTest, InsertsAndDeletesByPositionAndByCommand) {
    ASSERT_TRUE(InsertMenuA(file_, 0, MF_BYPOSITION | MF_STRING, kFirst, "&New"));
    ASSERT_TRUE(InsertMenuA(bar_, kSave, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr));  // found in the pop-up
    ASSERT_TRUE(InsertMenuA(file_, 99, MF_BYPOSITION | MF_STRING | MF_GRAYED, kFirst + 1, "&Quit"));  // appended
    EXPECT_EQ(MenuItemTexts(window_, kLoad), (std::vector<std::string>{"&New", "&Load", "", "&Save", "&Quit"}));
    EXPECT_FALSE(MenuItemShownEnabled(window_, kFirst + 1));
    EXPECT_EQ(GetMenuItemID(file_, 0), kFirst);
    EXPECT_EQ(GetMenuItemID(file_, 2), 0u);
    EXPECT_EQ(GetMenuItemID(bar_, 0), UINT(-1));
    EXPECT_EQ(GetSubMenu(bar_, 0), file_);
    EXPECT_EQ(GetSubMenu(file_, 0), nullptr);

    ASSERT_TRUE(DeleteMenu(bar_, kFirst, MF_BYCOMMAND));
    ASSERT_TRUE(DeleteMenu(file_, 1, MF_BYPOSITION));
    EXPECT_EQ(MenuItemTexts(window_, kLoad), (std::vector<std::string>{"&Load", "&Save", "&Quit"}));
    EXPECT_FALSE(DeleteMenu(file_, 3, MF_BYPOSITION));
    EXPECT_FALSE(DeleteMenu(bar_, 999, MF_BYCOMMAND));
    EXPECT_FALSE(InsertMenuA(bar_, 999, MF_BYCOMMAND | MF_STRING, kFirst, "&Lost"));
    EXPECT_EQ(GetMenuItemCount(file_), 3);
}

// A pop-up inside a pop-up, filled after the window shows it: its items are chosen through it,
// and deleting it destroys it.
TEST_F(MenuTest, PopupsInsidePopupsShowTheirChangesAndSendTheirCommands) {
    HMENU recent = CreatePopupMenu();
    ASSERT_TRUE(InsertMenuA(bar_, kSave, MF_BYCOMMAND | MF_POPUP, reinterpret_cast<UINT_PTR>(recent), "&Recent"));
    for (const char* text : {"&1", "&2", "&3"}) AppendMenuA(recent, MF_STRING, kFirst + (text[1] - '1'), text);
    EXPECT_EQ(MenuItemTexts(window_, kLoad), (std::vector<std::string>{"&Load", "&Recent", "&Save"}));
    EXPECT_EQ(MenuItemTexts(window_, kFirst), (std::vector<std::string>{"&1", "&2", "&3"}));
    ASSERT_TRUE(ChooseMenu(window_, kFirst + 2));
    PumpMessages();
    const std::vector<RecordedMessage> commands = Messages(WM_COMMAND, window_);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, WPARAM(kFirst + 2));

    ASSERT_TRUE(DeleteMenu(file_, 1, MF_BYPOSITION));
    EXPECT_EQ(GetMenuItemCount(recent), -1) << "the pop-up went with its item";
    EXPECT_EQ(MenuItemTexts(window_, kLoad), (std::vector<std::string>{"&Load", "&Save"}));
    EXPECT_FALSE(ChooseMenu(window_, kFirst));
}

}  // namespace
