/*
 * Checks how a picture owns, shares and locks its surface, and how it saves and loads bitmap
 * files. Many tests fill an owner with Pattern, whose value names its position, so a pixel read
 * through a sub-picture shows which surface pixel was reached. Ownership is followed through the
 * surface's reference count, and saved files are read back as raw bytes. Tests with a surface must
 * start the display first, and the fixture releases the pictures it handed out.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "GraphicsFixture.h"
#include "Tool/support/cFile.h"
#include "support/TestRects.h"
#include "support/TestFiles.h"

namespace {

using PictureTest = GraphicsTest;
using test_support::ReadBytes;

using test_support::ExpectRect;

// Release returns the count that is left, so the AddRef before it keeps the count unchanged and
// makes the result the current number of references.
ULONG ReferenceCount(IDirectDrawSurface7* surface) {
    surface->AddRef();
    return surface->Release();
}

// Reads a little-endian number by starting at its highest byte: the bytes 0x42, 0x4D give 0x4D42.
// An offset past the end throws from at() instead of reading stray memory.
DWORD Field(const std::vector<BYTE>& bytes, size_t offset, int size) {
    DWORD value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes.at(offset + i);
    return value;
}

bool Exists(const std::string& path) { return std::ifstream(path).good(); }

TEST_F(PictureTest, OffscreenPictureOwnsItsWholeSurface) {
    StartDisplay();
    cPicture& picture = NewPicture(48, 20);
    EXPECT_EQ(picture.GetState(), 1);
    ExpectRect(picture.GetRect(), 0, 0, 48, 20);
    int width = 0, height = 0;
    ASSERT_TRUE(picture.GetSize(width, height));
    EXPECT_EQ(width, 48);
    EXPECT_EQ(height, 20);
    EXPECT_EQ(ReferenceCount(picture.GetSurface()), 1u);
}

TEST_F(PictureTest, SubPictureSharesItsOwnersSurface) {
    StartDisplay();
    cPicture& owner = NewPicture(64, 32);
    SetPixels16(owner, Pattern);
    cPicture sharer;
    ASSERT_TRUE(sharer.CreateSubPicture(owner, 32, 0, 64, 32));
    EXPECT_EQ(sharer.GetState(), 2);
    EXPECT_EQ(sharer.GetSurface(), owner.GetSurface());
    EXPECT_EQ(sharer.GetWidth(), 32);
    EXPECT_EQ(sharer.GetHeight(), 32);
    EXPECT_EQ(sharer.ReadPixel16(0, 0), Pattern(32, 0));
    EXPECT_EQ(sharer.ReadPixel16(5, 7), Pattern(37, 7));
    EXPECT_EQ(ReferenceCount(owner.GetSurface()), 1u);  // no reference of its own

    cPicture middle;  // a sub-picture's rectangle is not relative to the other's rectangle
    middle.CreateSubPicture(sharer, 8, 4, 24, 12);
    // Coordinates relative to the sharer, which starts at x = 32, would have given Pattern(40, 4)
    // here.
    EXPECT_EQ(middle.ReadPixel16(0, 0), Pattern(8, 4));
    int width = 0, height = 0;
    ASSERT_TRUE(middle.GetSize(width, height));  // the rectangle, not the surface
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 8);

    // Writes through the sharer are shifted by its rectangle's corner, so its pixel (1, 1) is the
    // owner's (33, 1).
    sharer.WritePixel16(1, 1, 0x1234);
    EXPECT_EQ(owner.ReadPixel16(33, 1), 0x1234);
    sharer.SetPixel(2, 3, RGB(255, 255, 255));
    EXPECT_EQ(owner.ReadPixel16(34, 3), 0xFFFF);
    EXPECT_EQ(sharer.GetPixel(2, 3), RGB(255, 255, 255));

    // Releasing the sharer empties only the sharer; the owner keeps its surface, its single
    // reference and its pixels.
    sharer.Release();
    EXPECT_EQ(sharer.GetState(), 0);
    EXPECT_EQ(ReferenceCount(owner.GetSurface()), 1u);
    EXPECT_EQ(owner.ReadPixel16(32, 0), Pattern(32, 0));
}

// No display is started here, so every call has to cope without a surface: reads give 0 and the
// calls that report success give false.
TEST_F(PictureTest, ReleaseOfAnEmptyPictureChangesNothing) {
    cPicture empty;
    empty.Release();
    EXPECT_EQ(empty.GetState(), 0);
    EXPECT_EQ(empty.GetSurface(), nullptr);
    ExpectRect(empty.GetRect(), 0, 0, 0, 0);
    int width = 0, height = 0;
    EXPECT_FALSE(empty.GetSize(width, height));
    EXPECT_EQ(empty.ReadPixel16(0, 0), 0);
    EXPECT_EQ(empty.GetPixel(0, 0), 0u);
    EXPECT_FALSE(empty.SetColorKey(DDCKEY_SRCBLT, 0, 0));
    HDC dc = nullptr;
    EXPECT_FALSE(empty.GetDC(&dc));
}

TEST_F(PictureTest, LockChecksTheRectangleAgainstThePicture) {
    StartDisplay();
    cPicture& owner = NewPicture(64, 32);
    SetPixels16(owner, Pattern);
    cPicture sharer;
    sharer.CreateSubPicture(owner, 16, 8, 48, 24);
    struct Case {
        int left, top, right, bottom;
        bool accepted;
    };
    // The sub-picture is 32 by 16, and right and bottom are exclusive. So {31, 15, 32, 16} is its
    // last pixel and passes, while 33 or 17 is one too far even though the owner's surface still
    // has pixels there.
    const Case cases[] = {
        {0, 0, 32, 16, true},   {31, 15, 32, 16, true}, {-1, 0, 4, 4, false},
        {0, -1, 4, 4, false},   {0, 0, 33, 4, false},   {0, 0, 4, 17, false},
        {32, 0, 40, 4, false},
    };
    for (const Case& c : cases) {
        cRect rect;
        rect.Set(c.left, c.top, c.right, c.bottom);
        const WORD* bits = static_cast<const WORD*>(sharer.Lock(&rect, DDLOCK_WAIT));
        EXPECT_EQ(bits != nullptr, c.accepted) << c.left << "," << c.top << "," << c.right << "," << c.bottom;
        // A refused rectangle took no lock, so there is nothing to unlock; an accepted one must be
        // unlocked before the next case can lock the surface.
        if (!bits) continue;
        // The pointer is to the rectangle's first pixel, counted from the sub-picture's corner:
        // {31, 15, ...} must give Pattern(47, 23).
        EXPECT_EQ(*bits, Pattern(16 + c.left, 8 + c.top));
        sharer.Unlock();
    }
    const BYTE* whole = static_cast<const BYTE*>(sharer.Lock(nullptr, DDLOCK_WAIT));
    ASSERT_NE(whole, nullptr);
    // The pitch belongs to the shared surface, at least 128 bytes for 64 pixels, not the 64 bytes
    // that the sub-picture's own rows fill. One pitch further is therefore the same column one row
    // down.
    EXPECT_GE(sharer.GetPitch(), 64 * 2);
    EXPECT_EQ(*reinterpret_cast<const WORD*>(whole + sharer.GetPitch()), Pattern(16, 9));
    EXPECT_EQ(owner.Lock(nullptr, DDLOCK_WAIT), nullptr);  // the surface holds one lock
    sharer.Unlock();
}

TEST_F(PictureTest, WritePixelOutsideThePictureIsIgnored) {
    StartDisplay();
    cPicture& owner = NewPicture(8, 4);
    Fill16(owner, 0x0101);
    cPicture sharer;
    sharer.CreateSubPicture(owner, 2, 1, 6, 3);
    // The sub-picture covers x 2 to 5 and y 1 to 2 of the owner. The first four points lie one
    // step beyond each edge but still inside the owner, (-1, 0) being its (1, 1), so a write that
    // slipped through would show up among the owner's pixels.
    for (const auto& [x, y] : {std::pair{-1, 0}, {4, 0}, {0, -1}, {0, 2}, {1000, 1000}}) sharer.WritePixel16(x, y, 0xABCD);
    for (WORD pixel : Pixels16(owner)) EXPECT_EQ(pixel, 0x0101);
    // The last pixel inside, (3, 1), is the owner's (5, 2).
    sharer.WritePixel16(3, 1, 0xABCD);
    EXPECT_EQ(owner.ReadPixel16(5, 2), 0xABCD);
}

TEST_F(PictureTest, CreateLikeAndAttachSurface) {
    StartDisplay();
    cPicture& original = NewPicture(40, 30);
    cPicture& like = KeepPicture();
    ASSERT_TRUE(like.CreateLike(original));
    EXPECT_NE(like.GetSurface(), original.GetSurface());
    EXPECT_EQ(like.GetState(), 1);
    ExpectRect(like.GetRect(), 0, 0, 40, 30);

    cPicture& attached = KeepPicture();
    // The offset is set before attaching, and the rectangle checked below must still start at 0,
    // 0.
    attached.SetOffset(5, 6);
    attached.AttachSurface(nullptr);  // nothing happens
    EXPECT_EQ(attached.GetState(), 0);
    attached.AttachSurface(original.GetSurface());
    EXPECT_EQ(attached.GetState(), 1);
    ExpectRect(attached.GetRect(), 0, 0, 40, 30);
    // One reference is the original's and one the attached picture's, so either can be released
    // without taking the surface from the other.
    EXPECT_EQ(ReferenceCount(original.GetSurface()), 2u);
    attached.AttachSurface(original.GetSurface());  // attaching what it holds keeps one reference
    EXPECT_EQ(ReferenceCount(original.GetSurface()), 2u);
    attached.Release();
    EXPECT_EQ(ReferenceCount(original.GetSurface()), 1u);
}

TEST_F(PictureTest, SixteenBitPixelFormat) {
    struct Case {
        testing_display::Format format;
        DWORD red, green, blue;
    };
    for (const Case& c : {Case{testing_display::Format::Rgb565, 0xF800, 0x07E0, 0x001F},
                          Case{testing_display::Format::Rgb555, 0x7C00, 0x03E0, 0x001F}}) {
        StartDisplay(c.format);
        // The structure goes in zeroed, so the size checked below must have been filled in by the
        // call.
        DDPIXELFORMAT format = {};
        ASSERT_TRUE(NewPicture(4, 4).GetPixelFormat(format));
        EXPECT_EQ(format.dwSize, sizeof(DDPIXELFORMAT));
        EXPECT_EQ(format.dwRGBBitCount, 16u);
        EXPECT_EQ(format.dwRBitMask, c.red);
        EXPECT_EQ(format.dwGBitMask, c.green);
        EXPECT_EQ(format.dwBBitMask, c.blue);
        // Each format needs a freshly started display, so the first is taken down before the next
        // begins. The fixture's own TearDown after the test then finds no pictures and no window.
        TearDown();
    }
}

TEST_F(PictureTest, SaveBmpWritesTheDocumentedLayout) {
    StartDisplay();
    cPicture& picture = NewPicture(3, 2);
    // Every pixel gets its own value with two different bytes, from 0x1101 at (0, 0) to 0x2203 at
    // (2, 1), so swapped bytes, columns or rows would all be noticed.
    SetPixels16(picture, [](int x, int y) { return static_cast<WORD>(0x1100 * (y + 1) + x + 1); });
    const std::string path = test_support::TempPath("three_by_two.bmp");
    ASSERT_TRUE(picture.SaveBMP(path.c_str()));
    const std::vector<BYTE> bytes = ReadBytes(path);
    // Three pixels take 6 bytes, padded to 8 because rows are multiples of four bytes; two such
    // rows after 54 header bytes make 70.
    ASSERT_EQ(bytes.size(), 70u);
    const struct {
        size_t offset;
        int size;
        DWORD value;
    } fields[] = {{0, 2, 0x4D42}, {2, 4, 70}, {6, 2, 0}, {8, 2, 0},  {10, 4, 54}, {14, 4, 40}, {18, 4, 3},
                  {22, 4, 2},     {26, 2, 1}, {28, 2, 16}, {30, 4, 0}, {34, 4, 0},  {38, 4, 0},  {42, 4, 0},
                  {46, 4, 0},     {50, 4, 0}};
    for (const auto& field : fields) EXPECT_EQ(Field(bytes, field.offset, field.size), field.value) << field.offset;
    // Bottom-up rows of 6 pixel bytes and 2 zero bytes.
    const std::vector<BYTE> rows = {0x01, 0x22, 0x02, 0x22, 0x03, 0x22, 0, 0, 0x01, 0x11, 0x02, 0x11, 0x03, 0x11, 0, 0};
    EXPECT_EQ(std::vector<BYTE>(bytes.begin() + 54, bytes.end()), rows);
    std::remove(path.c_str());
}

TEST_F(PictureTest, SaveBmpOfASubPictureWritesItsRectangle) {
    StartDisplay();
    cPicture& owner = NewPicture(64, 32);
    SetPixels16(owner, Pattern);
    cPicture sharer;
    sharer.CreateSubPicture(owner, 10, 20, 12, 23);
    const std::string path = test_support::TempPath("sub.bmp");
    ASSERT_TRUE(sharer.SaveBMP(path.c_str()));
    const std::vector<BYTE> bytes = ReadBytes(path);
    // Two pixels fill 4 bytes exactly, so these rows have no padding: 54 + 3 * 4 = 66.
    ASSERT_EQ(bytes.size(), 54u + 4 * 3);
    EXPECT_EQ(Field(bytes, 2, 4), 66u);
    EXPECT_EQ(Field(bytes, 18, 4), 2u);
    EXPECT_EQ(Field(bytes, 22, 4), 3u);
    EXPECT_EQ(Field(bytes, 54, 2), Pattern(10, 22));  // first file row: the last picture row
    EXPECT_EQ(Field(bytes, 56, 2), Pattern(11, 22));
    // Two rows of 4 bytes after offset 54 comes the last file row, which is the top row of the
    // rectangle, y = 20.
    EXPECT_EQ(Field(bytes, 62, 2), Pattern(10, 20));
    std::remove(path.c_str());
}

TEST_F(PictureTest, SaveBmpFailsCleanly) {
    StartDisplay();
    cPicture& picture = NewPicture(4, 4);
    const std::string path = test_support::TempPath("locked.bmp");
    ASSERT_NE(picture.Lock(nullptr, DDLOCK_WAIT), nullptr);
    EXPECT_FALSE(picture.SaveBMP(path.c_str()));  // the lock cannot be had: no file
    EXPECT_FALSE(Exists(path));
    picture.Unlock();
    // Here the file cannot be created because its folder does not exist. The lock that follows
    // would be refused if the failed save had kept its own.
    EXPECT_FALSE(picture.SaveBMP("/nonexistent-folder/picture.bmp"));
    EXPECT_NE(picture.Lock(nullptr, DDLOCK_WAIT), nullptr);  // no lock was left behind
    picture.Unlock();
    cPicture empty;
    EXPECT_FALSE(empty.SaveBMP(path.c_str()));
    EXPECT_FALSE(Exists(path));
}

// The 8-bit display mode gives the picture a palettised surface; saving it must fail and leave no
// file at the path.
TEST_F(PictureTest, SaveBmpRefusesPalettisedSurfaces) {
    StartDisplay(testing_display::Format::Indexed8);
    cPicture& picture = NewPicture(4, 4);
    const std::string path = test_support::TempPath("indexed.bmp");
    EXPECT_FALSE(picture.SaveBMP(path.c_str()));
    EXPECT_FALSE(Exists(path));
}

TEST_F(PictureTest, LoadBmpFailureKeepsThePreviousContent) {
    StartDisplay();
    cPicture& picture = NewPicture(8, 8);
    Fill16(picture, 0x4321);
    // The pointer is remembered so that the checks can tell the same surface from a new one of
    // equal size.
    IDirectDrawSurface7* surface = picture.GetSurface();
    const std::string garbage = test_support::TempPath("garbage.bmp");
    // The text starts with the two signature letters of a bitmap, so the signature alone is not
    // enough to reject it.
    std::ofstream(garbage, std::ios::binary) << "BM this is not a bitmap";
    for (const std::string& path : {test_support::TempPath("missing.bmp"), garbage}) {
        EXPECT_FALSE(picture.LoadBMP(path.c_str())) << path;
        EXPECT_EQ(picture.GetSurface(), surface);
        EXPECT_EQ(picture.GetState(), 1);
        ExpectRect(picture.GetRect(), 0, 0, 8, 8);
        EXPECT_EQ(picture.ReadPixel16(7, 7), 0x4321);
    }
    // The overload that takes a cFile must keep the surface in the same way when its file does not
    // exist.
    cFile missing(test_support::TempPath("missing.bmp").c_str());
    EXPECT_FALSE(picture.LoadBMP(missing));
    EXPECT_EQ(picture.GetSurface(), surface);
    std::remove(garbage.c_str());
}

}  // namespace
