/*
 * Checks the blend tables of a `cDisplay` that is only constructed, never started on a window.
 * They have to be zero until `BuildBlendTables` runs; after that, chosen entries are compared with
 * fixed numbers and all entries with the five-bit limit. In each table the destination value picks
 * a row of 32 entries and the source value the column.
 */
#include "Tool/graphics/cDisplay.h"

#include <gtest/gtest.h>

namespace {

int Entry(const cDisplay& display, int table, int a, int b) { return display.GetBlendTable(table)[a * 32 + b]; }

TEST(BlendTables, ZeroUntilBuilt) {
    cDisplay display;
    for (int k = 0; k < cDisplay::kBlendTableCount; ++k)
        for (int i = 0; i < cDisplay::kBlendTableSize; ++i) ASSERT_EQ(display.GetBlendTable(k)[i], 0) << k;
}

TEST(BlendTables, Entries) {
    struct Case {
        int table, a, b, expected;
    };
    // Averages round down: in table 2, 3 and 6 give 9 / 2 = 4. Sums stop at 31: in table 6, 20 and
    // 20 give 31 and not 40.
    const Case cases[] = {
        {0, 17, 0, 17}, {0, 17, 3, 3},                      // zero source keeps the destination
        {1, 31, 0, 31}, {1, 31, 1, 15}, {1, 31, 2, 2},      // half mix at source 1
        {2, 31, 0, 15}, {2, 31, 31, 31}, {2, 3, 6, 4},      //
        {3, 9, 0, 9},   {3, 9, 1, 9},    {3, 0, 30, 31},    //
        {4, 0, 0, 8},   {4, 31, 0, 8},   {4, 5, 23, 31},    // brighten, whatever the destination
        {5, 12, 0, 12}, {5, 12, 7, 3},                      //
        {6, 20, 20, 31}, {6, 10, 11, 21},                   //
        {7, 0b10110, 0b01111, 0b00110}, {8, 0b10110, 0b01001, 0b11111},
        {9, 4, 9, 4},   {10, 4, 9, 9},                      //
        {11, 8, 16, 16}, {11, 8, 31, 31}, {11, 0, 31, 0}, {11, 31, 0, 31}, {11, 10, 20, 26},
        {12, 30, 0, 30}, {12, 30, 1, 7},
    };
    cDisplay display;
    display.BuildBlendTables();
    for (const Case& c : cases)
        EXPECT_EQ(Entry(display, c.table, c.a, c.b), c.expected) << "table " << c.table << " at (" << c.a << ", " << c.b << ")";
}

// A blended pixel is three entries shifted into place and joined, so a larger entry would spill
// into its neighbour: in 5-5-5 a blue entry of 32 would set the lowest green bit.
TEST(BlendTables, EveryEntryFitsFiveBits) {
    cDisplay display;
    display.BuildBlendTables();
    for (int k = 0; k < cDisplay::kBlendTableCount; ++k)
        for (int i = 0; i < cDisplay::kBlendTableSize; ++i) ASSERT_LE(display.GetBlendTable(k)[i], 31) << k;
}

}  // namespace
