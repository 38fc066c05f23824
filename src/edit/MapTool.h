// The map view's tools: what a left click or drag does in it.
#pragma once

enum class eMapTool {
    Stamp,   // stamps the palette's block (the default)
    Eraser,  // erases the cells under the stamp's footprint
    Value,   // writes the value brush into the extra of the cells under the footprint
    Select,  // selects a rectangle of cells
};
