#include "Tool/cRect.h"

#include <gtest/gtest.h>

#include "support/RectChecks.h"

namespace {

cRect R(int l, int t, int r, int b) {
    cRect rect;
    return rect.Set(l, t, r, b);
}

using test_support::ExpectRect;

TEST(cRect, ClipCases) {
    struct Case {
        cRect b;
        bool overlaps;
        cRect clipped;
    };
    const cRect a = R(0, 0, 100, 100);
    const Case cases[] = {
        {R(100, 0, 150, 50), false, R(100, 0, 150, 50)},   // touches the right edge only
        {R(0, -50, 50, 0), false, R(0, -50, 50, 0)},       // touches the top edge only
        {R(10, 10, 20, 20), true, R(10, 10, 20, 20)},      // wholly inside
        {R(-10, -10, 200, 200), true, R(0, 0, 100, 100)},  // covers the clipping rectangle
        {R(-10, 50, 50, 150), true, R(0, 50, 50, 100)},
        {R(60, 90, 40, 95), true, R(60, 90, 40, 95)},      // inverted but passing: stays inverted
    };
    for (const Case& c : cases) {
        cRect b = c.b;
        EXPECT_EQ(a.Clip(b), c.overlaps);
        ExpectRect(b, c.clipped.left, c.clipped.top, c.clipped.right, c.clipped.bottom);
        ExpectRect(a, 0, 0, 100, 100);
    }
}

TEST(cRect, NormalizeValidityAndSize) {
    cRect r = R(10, 20, 0, 5);
    EXPECT_EQ(r.Width(), -10);
    EXPECT_EQ(r.Height(), -15);
    EXPECT_FALSE(r.IsValid());
    r.Normalize();
    ExpectRect(r, 0, 5, 10, 20);
    EXPECT_TRUE(r.IsValid());
    r.Normalize();
    ExpectRect(r, 0, 5, 10, 20);
    EXPECT_FALSE(R(0, 0, 0, 10).IsValid());
    EXPECT_FALSE(R(0, 0, 10, 0).IsValid());
}

TEST(cRect, ArithmeticFollowsEdges) {
    cRect r = R(1, 2, 3, 4);
    r += cPoint(10, 20);
    ExpectRect(r, 11, 22, 13, 24);
    ExpectRect(r - cPoint(10, 20), 1, 2, 3, 4);
    ExpectRect(r, 11, 22, 13, 24);
    ExpectRect(R(5, 5, 9, 9) - R(1, 2, 3, 4), 4, 3, 6, 5);
    r += R(1, 1, -1, -1);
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
