// Rectangles in tests: made from their four sides, and checked against them side by side.
#pragma once

#include <gtest/gtest.h>

#include "Tool/geometry/cRect.h"

namespace test_support {

inline cRect MakeRect(int left, int top, int right, int bottom) {
    cRect rect;
    return rect.Set(left, top, right, bottom);
}

inline void ExpectRect(const cRect& rect, int left, int top, int right, int bottom) {
    EXPECT_EQ(rect.left, left);
    EXPECT_EQ(rect.top, top);
    EXPECT_EQ(rect.right, right);
    EXPECT_EQ(rect.bottom, bottom);
}

}  // namespace test_support
