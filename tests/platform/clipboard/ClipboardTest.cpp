// The clipboard and global memory: data set while the clipboard is open reaches the desktop's
// clipboard when it closes, data of other programs is read from it, and the calls keep the
// platform's rules on opening, owning and formats.
#include <gtest/gtest.h>
#include <windows.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <cstring>
#include <string>

namespace {

// Calls the Win32 clipboard and global memory functions and compares the result with Qt's
// clipboard, which stands for the desktop. Block makes the memory that a test hands over, Read
// takes bytes back through GetClipboardData, and DesktopHas asks Qt directly. A write follows a
// fixed order: open, empty, set, close, and the data reaches Qt at the close. The Qt clipboard is
// shared by the tests, so the fixture clears it after each of its own.
constexpr char kType[] = "application/x-zarn-test-cells";

// The block is exactly as long as the string, so a terminating zero is in it just when the
// caller's length counts one. The caller owns the block until SetClipboardData accepts it.
HGLOBAL Block(const std::string& bytes) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::memcpy(GlobalLock(memory), bytes.data(), bytes.size());
    GlobalUnlock(memory);
    return memory;
}

// The block's bytes, read while the clipboard is open.
std::string Read(UINT format) {
    HANDLE memory = GetClipboardData(format);
    if (!memory) return "(none)";
    const char* bytes = static_cast<const char*>(GlobalLock(memory));
    // The length comes from the block and not from a search for a zero byte, so binary cells and
    // the text's terminating zero are both returned. The handle stays the clipboard's; it is
    // unlocked here but not freed.
    std::string copy(bytes, GlobalSize(memory));
    GlobalUnlock(memory);
    return copy;
}

bool DesktopHas(const char* type) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Qt may have no data object at all, hence the null check first.
    return data && data->hasFormat(type);
}

class ClipboardTest : public ::testing::Test {
protected:
    void TearDown() override { QGuiApplication::clipboard()->clear(); }
};

TEST(GlobalMemory, BlocksAreZeroedSizedLockedAndFreedOnce) {
    // GHND asks for movable memory filled with zeros, which the loop below relies on.
    HGLOBAL memory = GlobalAlloc(GHND, 10);
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(GlobalSize(memory), 10u);
    auto* bytes = static_cast<unsigned char*>(GlobalLock(memory));
    ASSERT_NE(bytes, nullptr);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(bytes[i], 0);
    // This second lock raises the count to 2. The first unlock therefore returns true, as the
    // block is still locked, and the next one returns false at zero.
    EXPECT_EQ(GlobalLock(memory), bytes) << "the block stays where it is";
    EXPECT_TRUE(GlobalUnlock(memory)) << "locked once more";
    EXPECT_FALSE(GlobalUnlock(memory));
    // GlobalFree returns null on success and the handle itself on failure.
    EXPECT_EQ(GlobalFree(memory), nullptr);
    EXPECT_EQ(GlobalFree(memory), memory) << "a freed handle names nothing";
    EXPECT_EQ(GlobalLock(memory), nullptr);
    EXPECT_EQ(GlobalSize(memory), 0u);
    EXPECT_EQ(GlobalAlloc(0x1000, 4), nullptr) << "flags the layer does not supply";
}

TEST_F(ClipboardTest, DataSetReachesTheDesktopWhenTheClipboardCloses) {
    const UINT format = RegisterClipboardFormatA(kType);
    // The length is given because the bytes include zeros, at which a plain C string would end.
    const std::string cells("\x02\x00\x01\x00\x07\x00\x09\x00", 8);
    ASSERT_TRUE(OpenClipboard(nullptr));
    ASSERT_TRUE(EmptyClipboard());
    HGLOBAL block = Block(cells);
    EXPECT_EQ(SetClipboardData(format, block), block);
    // 11 is ten characters plus the terminating zero.
    HGLOBAL text = Block(std::string("1,2\r\n3,4\r\n", 11));
    EXPECT_EQ(SetClipboardData(CF_TEXT, text), text);
    EXPECT_FALSE(DesktopHas(kType)) << "not before closing";
    ASSERT_TRUE(CloseClipboard());

    ASSERT_TRUE(DesktopHas(kType));
    const QMimeData* desktop = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(desktop->data(kType).toStdString(), cells);
    // On the way to Qt the terminating zero goes and each CR LF becomes LF, so the 11 bytes turn
    // into 8 characters.
    EXPECT_EQ(desktop->text().toStdString(), "1,2\n3,4\n");
    EXPECT_TRUE(IsClipboardFormatAvailable(format));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));

    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(Read(format), cells);
    // Reading back through the Win32 side gives the line ends and the zero again.
    EXPECT_EQ(Read(CF_TEXT), std::string("1,2\r\n3,4\r\n", 11));
    EXPECT_TRUE(CloseClipboard());
}

TEST_F(ClipboardTest, DataOfAnotherProgramIsRead) {
    auto* data = new QMimeData;
    data->setText("5,6\n7,8");
    data->setData(kType, QByteArray("\x01\x00\x01\x00\x03\x00\x04\x00", 8));
    // Qt takes ownership of the object here, so the test does not delete it.
    QGuiApplication::clipboard()->setMimeData(data);
    const UINT format = RegisterClipboardFormatA(kType);
    EXPECT_TRUE(IsClipboardFormatAvailable(format));
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(Read(format), std::string("\x01\x00\x01\x00\x03\x00\x04\x00", 8));
    // 7 characters become 9 bytes: one added CR and the terminating zero.
    EXPECT_EQ(Read(CF_TEXT), std::string("5,6\r\n7,8", 9));
    EXPECT_EQ(Read(RegisterClipboardFormatA("application/x-zarn-absent")), "(none)");
    EXPECT_TRUE(CloseClipboard());
}

TEST_F(ClipboardTest, EmptiedClipboardHoldsNothingOnceClosed) {
    // Gives EmptyClipboard something to remove; without it the checks below would pass on a
    // clipboard that was empty from the start.
    QGuiApplication::clipboard()->setText("old");
    ASSERT_TRUE(OpenClipboard(nullptr));
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
    ASSERT_TRUE(CloseClipboard());
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
}

TEST_F(ClipboardTest, CallsKeepThePlatformsRules) {
    // A refused block stays with the caller, which is why this one can be offered again and again
    // until the call that succeeds.
    HGLOBAL block = Block("x");
    EXPECT_EQ(SetClipboardData(CF_TEXT, block), nullptr) << "closed";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLIPBOARD_NOT_OPEN));
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_FALSE(CloseClipboard());

    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(OpenClipboard(nullptr)) << "open already";
    EXPECT_EQ(SetClipboardData(CF_TEXT, block), nullptr) << "not emptied, so not owned";
    // Emptying, not opening, is what makes the caller the owner who may set data.
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_EQ(SetClipboardData(CF_TEXT, nullptr), nullptr) << "no delayed rendering";
    EXPECT_EQ(SetClipboardData(0x7777, block), nullptr) << "a format nobody registered";
    EXPECT_EQ(SetClipboardData(CF_TEXT, block), block);
    EXPECT_TRUE(CloseClipboard());
    EXPECT_EQ(GlobalSize(block), 0u) << "the clipboard took the block and freed it";

    // Format names are compared without regard to case, so both spellings give one id. Registered
    // ids start at 0xC000, and 0 reports a failure.
    const UINT format = RegisterClipboardFormatA("Application/X-Zarn-Case");
    EXPECT_GE(format, 0xC000u);
    EXPECT_EQ(RegisterClipboardFormatA("application/x-zarn-case"), format);
    EXPECT_NE(RegisterClipboardFormatA("application/x-zarn-other"), format);
    EXPECT_EQ(RegisterClipboardFormatA(""), 0u);
    EXPECT_EQ(RegisterClipboardFormatA(nullptr), 0u);
}

}  // namespace
