// The plain pixel loops of the software blend, which run on every processor.
#include "Tool/graphics/BlendRows.h"

#include <cstddef>

#include "Tool/graphics/BlendPixels.h"

namespace {

template <int RedShift, int GreenShift>
void TableRows(const sBlendRows& rows, const BYTE* table) {
    WORD* d = rows.dest;
    const WORD* s = rows.source;
    // A step may exceed the width; the pixels between the row's end and the next row stay
    // untouched.
    for (int row = 0; row < rows.height; ++row, d += rows.destStep, s += rows.sourceStep)
        for (int i = 0; i < rows.width; ++i) d[i] = TablePixel<RedShift, GreenShift>(d[i], s[i], table);
}

}  // namespace

void TableBlendRows(const sBlendRows& rows, const BYTE* table, bool is555) {
    // Choosing the layout once, outside the loops, makes the shifts compile-time constants.
    if (is555)
        TableRows<10, 5>(rows, table);
    else
        TableRows<11, 6>(rows, table);
}

void MaskBlendRows(const sBlendRows& rows, WORD mask) {
    for (int row = 0; row < rows.height; ++row) {
        // The offset is widened before multiplying, so a large row times step does not overflow an
        // int.
        WORD* __restrict d = rows.dest + static_cast<std::ptrdiff_t>(row) * rows.destStep;
        const WORD* __restrict s = rows.source + static_cast<std::ptrdiff_t>(row) * rows.sourceStep;
        // Black stores the destination's own value back.
        for (int i = 0; i < rows.width; ++i) d[i] = MaskPixel(d[i], s[i], mask);
    }
}
