// The resize dialog run the way the main window runs it, worked by the scripted user.
#include "DialogTestApp.h"

#include "dialogs/cResizeMapDialog.h"
#include "res/ResourceIds.h"

#include <platform_testing.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct Labels {
    std::string width, height, widthPixels, heightPixels, bytes;
};

// Takes all five texts at one moment, so it has to run while the dialog is open. The values fill
// Labels by position and must stay in the order of its members.
Labels Read(HWND dialog) {
    using testing_dialog::ItemText;
    return {ItemText(dialog, IDC_RESIZE_WIDTH), ItemText(dialog, IDC_RESIZE_HEIGHT),
            ItemText(dialog, IDC_RESIZE_WIDTH_PIXELS), ItemText(dialog, IDC_RESIZE_HEIGHT_PIXELS),
            ItemText(dialog, IDC_RESIZE_BYTES)};
}

// Runs the dialog on a width × height map; `act` works the open dialog.
INT_PTR RunOn(cResizeMapDialog& dialog, int width, int height, std::function<void(HWND)> act) {
    DialogTestApp app;
    // The size goes in before DoModal, since the dialog opens showing these two members. After it
    // returns the caller reads the same members to see what the dialog stored.
    dialog.m_Width = width;
    dialog.m_Height = height;
    testing_window::Script script;
    script.Then([&] { act(testing_dialog::OpenDialog()); });
    return dialog.DoModal(&app, IDD_RESIZEMAP, nullptr);
}

TEST(cResizeMapDialog, StartsAt256By256) {
    cResizeMapDialog dialog;
    EXPECT_EQ(dialog.m_Width, 256);
    EXPECT_EQ(dialog.m_Height, 256);
}

// A cell is 32 pixels wide and high and takes 4 bytes, so 10 cells show as 10 * 32 = 320 pixels
// and the map as 10 * 10 * 4 = 400 bytes.
TEST(cResizeMapDialog, OpensShowingTheMapSizeInCellsPixelsAndBytes) {
    cResizeMapDialog dialog;
    Labels shown;
    const INT_PTR result = RunOn(dialog, 10, 10, [&](HWND d) {
        shown = Read(d);
        testing_dialog::ClickButton(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(shown.width, "10");
    EXPECT_EQ(shown.height, "10");
    EXPECT_EQ(shown.widthPixels, "320");
    EXPECT_EQ(shown.heightPixels, "320");
    EXPECT_EQ(shown.bytes, "400");
    EXPECT_EQ(dialog.m_Width, 10);
    EXPECT_EQ(dialog.m_Height, 10);
}

TEST(cResizeMapDialog, TypingAWidthUpdatesItsPixelsAndTheBytesAtOnce) {
    cResizeMapDialog dialog;
    Labels shown;
    const INT_PTR result = RunOn(dialog, 10, 10, [&](HWND d) {
        testing_dialog::TypeInto(d, IDC_RESIZE_WIDTH, "64");
        // Read before Return is pressed, which shows that the labels follow the typing and do not
        // wait for OK. 64 * 32 gives 2048 pixels and 64 * 10 * 4 gives 2560 bytes, while the
        // height's pixels stay as they were.
        shown = Read(d);
        testing_dialog::PressKey(d, VK_RETURN);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(shown.widthPixels, "2048");
    EXPECT_EQ(shown.heightPixels, "320");
    EXPECT_EQ(shown.bytes, "2560");
    EXPECT_EQ(dialog.m_Width, 64);
    EXPECT_EQ(dialog.m_Height, 10);
}

TEST(cResizeMapDialog, CancelEscapeAndTheCloseBoxChangeNothing) {
    const std::function<void(HWND)> closings[] = {
        [](HWND d) { testing_dialog::ClickButton(d, IDCANCEL); },
        [](HWND d) { testing_dialog::PressKey(d, VK_ESCAPE); },
        [](HWND d) { testing_dialog::CloseDialog(d); },
    };
    for (const auto& close : closings) {
        // A new dialog for each way of closing keeps one round's values out of the next. The sides
        // differ, 10 and 12, so a swap of the two would show up.
        cResizeMapDialog dialog;
        const INT_PTR result = RunOn(dialog, 10, 12, [&](HWND d) {
            testing_dialog::TypeInto(d, IDC_RESIZE_WIDTH, "64");
            testing_dialog::TypeInto(d, IDC_RESIZE_HEIGHT, "99");
            close(d);
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(dialog.m_Width, 10);
        EXPECT_EQ(dialog.m_Height, 12);
    }
}

// "wide" counts as 0, which makes both products 0. Return still ends the dialog and stores the 0
// in m_Width, so the dialog itself does not refuse such a size and its caller has to.
TEST(cResizeMapDialog, TextThatIsNoNumberReadsAsZero) {
    cResizeMapDialog dialog;
    Labels shown;
    RunOn(dialog, 10, 10, [&](HWND d) {
        testing_dialog::TypeInto(d, IDC_RESIZE_WIDTH, "wide");
        shown = Read(d);
        testing_dialog::PressKey(d, VK_RETURN);
    });
    EXPECT_EQ(shown.widthPixels, "0");
    EXPECT_EQ(shown.bytes, "0");
    EXPECT_EQ(dialog.m_Width, 0);
    EXPECT_EQ(dialog.m_Height, 10);
}

TEST(cResizeMapDialog, ProductsBeyondThe32BitRangeShowAsTheyWrap) {
    struct Case {
        const char* width;
        const char* pixels;
        const char* bytes;  // with a height of 10
    };
    // The labels show the low 32 bits of each product as a signed number: 99999999 * 32 =
    // 3199999968, less 4294967296, is -1094967328. In the second case the text is too large for an
    // int and is held at 2147483647, that is 2^31 - 1. Times 32 this leaves -32, and times 10 * 4
    // it leaves -40.
    const Case cases[] = {
        {"99999999", "-1094967328", "-294967336"},  // 3199999968 and 3999999960 wrapped
        {"99999999999", "-32", "-40"},              // read as 2147483647
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        cResizeMapDialog dialog;
        Labels shown;
        RunOn(dialog, 10, 10, [&](HWND d) {
            testing_dialog::TypeInto(d, IDC_RESIZE_WIDTH, c.width);
            shown = Read(d);
            // Escape is enough here, as the labels have been read and the stored size is not
            // checked.
            testing_dialog::PressKey(d, VK_ESCAPE);
        });
        EXPECT_EQ(shown.widthPixels, c.pixels);
        EXPECT_EQ(shown.bytes, c.bytes);
    }
}

}  // namespace
