// The check that a rectangle has the given sides, each side its own expectation.
#pragma once

#include <gtest/gtest.h>

#include "Tool/cRect.h"

namespace test_support {

inline void ExpectRect(const cRect& rect, int left, int top, int right, int bottom) {
    EXPECT_EQ(rect.left, left);
    EXPECT_EQ(rect.top, top);
    EXPECT_EQ(rect.right, right);
    EXPECT_EQ(rect.bottom, bottom);
}

}  // namespace test_support
