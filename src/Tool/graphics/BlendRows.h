// The pixel loops of the software blend (cPicture::BlendBlt) over rows of 16-bit pixels: the
// table blend, its shortcut for tables that need only the source, and the mask blend. The
// AVX2 versions give exactly the pixels of the plain ones; they may run only where
// CanBlendWithAvx2 says so.
#pragma once

#include <windows.h>

// The locked rectangles of destination and source: the same size, rows a step apart. They
// lie on different surfaces, so they never overlap.
struct sBlendRows {
    WORD* dest;
    int destStep;  // in pixels
    const WORD* source;
    int sourceStep;  // in pixels
    int width;
    int height;
};

// Each channel of each pixel is table[destination channel × 32 + source channel], three table
// reads a pixel. 5-5-5 clears bit 15; 5-6-5 blends green on its top five bits, bit 5 cleared.
void TableBlendRows(const sBlendRows& rows, const BYTE* table, bool is555);

// Non-black source pixels are written ANDed with the mask; black leaves the destination.
void MaskBlendRows(const sBlendRows& rows, WORD mask);

bool CanBlendWithAvx2();

// TableBlendRows for a table whose rows are all equal (cDisplay::IsSourceOnlyTable): each
// channel is looked up in the table's first row, 16 pixels at a time.
void SourceTableBlendRowsAvx2(const sBlendRows& rows, const BYTE* table, bool is555);

void MaskBlendRowsAvx2(const sBlendRows& rows, WORD mask);
