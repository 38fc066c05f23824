/*
 * Checks the rectangle arithmetic on fixed numbers: clipping with exclusive right and bottom
 * edges, sorting of inverted edges, and sums and differences taken edge by edge, with one check of
 * the point type they use.
 */
#include "Tool/geometry/cRect.h"

#include <gtest/gtest.h>

#include "support/TestRects.h"

namespace {

using test_support::ExpectRect;
using test_support::MakeRect;

TEST(cRect, ClipCases) {
    struct Case {
        cRect b;
        bool overlaps;
        cRect clipped;
    };
    const cRect a = MakeRect(0, 0, 100, 100);
    // Where nothing overlaps, the expected rectangle equals the input, as Clip must leave it
    // unchanged.
    const Case cases[] = {
        {MakeRect(100, 0, 150, 50), false, MakeRect(100, 0, 150, 50)},   // touches the right edge only
        {MakeRect(0, -50, 50, 0), false, MakeRect(0, -50, 50, 0)},       // touches the top edge only
        {MakeRect(10, 10, 20, 20), true, MakeRect(10, 10, 20, 20)},      // wholly inside
        {MakeRect(-10, -10, 200, 200), true, MakeRect(0, 0, 100, 100)},  // covers the clipping rectangle
        {MakeRect(-10, 50, 50, 150), true, MakeRect(0, 50, 50, 100)},
        {MakeRect(60, 90, 40, 95), true, MakeRect(60, 90, 40, 95)},      // inverted but passing: stays inverted
    };
    for (const Case& c : cases) {
        // Clip writes into its argument, so each case works on a copy.
        cRect b = c.b;
        EXPECT_EQ(a.Clip(b), c.overlaps);
        ExpectRect(b, c.clipped.left, c.clipped.top, c.clipped.right, c.clipped.bottom);
        ExpectRect(a, 0, 0, 100, 100);
    }
}

TEST(cRect, NormalizeValidityAndSize) {
    cRect r = MakeRect(10, 20, 0, 5);
    // Sizes are signed: 0 - 10 and 5 - 20.
    EXPECT_EQ(r.Width(), -10);
    EXPECT_EQ(r.Height(), -15);
    EXPECT_FALSE(r.IsValid());
    r.Normalize();
    ExpectRect(r, 0, 5, 10, 20);
    EXPECT_TRUE(r.IsValid());
    // Normalizing sorted edges again must change nothing.
    r.Normalize();
    ExpectRect(r, 0, 5, 10, 20);
    EXPECT_FALSE(MakeRect(0, 0, 0, 10).IsValid());
    EXPECT_FALSE(MakeRect(0, 0, 10, 0).IsValid());
}

TEST(cRect, ArithmeticFollowsEdges) {
    cRect r = MakeRect(1, 2, 3, 4);
    r += cPoint(10, 20);
    ExpectRect(r, 11, 22, 13, 24);
    ExpectRect(r - cPoint(10, 20), 1, 2, 3, 4);
    ExpectRect(r, 11, 22, 13, 24);
    // Each edge is subtracted from its counterpart: 5 - 1, 5 - 2, 9 - 3, 9 - 4.
    ExpectRect(MakeRect(5, 5, 9, 9) - MakeRect(1, 2, 3, 4), 4, 3, 6, 5);
    // Left and top grow by 1 while right and bottom shrink by 1, which closes the 2 by 2 rectangle
    // to a point.
    r += MakeRect(1, 1, -1, -1);
    ExpectRect(r, 12, 23, 12, 23);
}

TEST(cPoint, CompoundAssignmentReturnsNewValue) {
    cPoint p(1, 2);
    cPoint result = (p += cPoint(3, 4));
    EXPECT_EQ(result, cPoint(4, 6));
    EXPECT_EQ(p, cPoint(4, 6));
    EXPECT_EQ(p - cPoint(4, 6), cPoint(0, 0));
}

}  // namespace
