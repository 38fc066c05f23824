// The names, operands and help of the commands, shared by zarnmap and zarnmap-tiles.
#include "Command.h"

const CommandText kInfoText = {
    "info", "MAP.map",
    "Prints the map's width and height in cells, its cell count, the highest tile index a cell\n"
    "names, how many distinct tile indices the cells name, and how many cells carry a non-zero\n"
    "extra value. Exits with 1 and one line on standard error when the map file does not load.\n",
    1, false};

const CommandText kRenderText = {
    "render", "[--max-pixels N] TILES.td MAP.map OUT.bmp",
    "Draws the whole map, one 32 x 32 tile of the descriptor's tile set per cell, and saves it\n"
    "as a 24-bit bitmap file. Cells whose tile index names no tile are black. A map whose\n"
    "picture would hold more than N pixels is refused (default 268435456, 16384 x 16384).\n"
    "Exits with 1 and one line on standard error when something does not load or save.\n",
    3, true};

const CommandText kTmxText = {
    "tmx", "TILES.td MAP.map OUT.tmx",
    "Writes the map as a Tiled TMX file: orthogonal, 32 x 32 tiles, one tile layer in CSV\n"
    "encoding and one embedded tile set per bitmap of the descriptor, its image path relative\n"
    "to OUT.tmx. Tile ids follow the descriptor's numbering (the first tile of the descriptor\n"
    "is 1); cells whose tile index names no tile are 0 and show the map's black background.\n"
    "Exits with 1 and one line on standard error when something does not load or save.\n",
    3, false};

const CommandText kImportText = {
    "import", "TILES.td IN.tmx OUT.map",
    "Brings a Tiled TMX map back as a map file whose cells name the descriptor's tiles: an\n"
    "orthogonal map of 32 x 32 tiles with one tile layer, in CSV, base64, or base64 compressed\n"
    "with zlib, gzip or zstd. Its tile sets are those tmx writes, or any whose image is one of\n"
    "the descriptor's pictures cut into 32 x 32 tiles; tile ids go back to the descriptor's\n"
    "numbering, and id 0 becomes tile index 65535, which names no tile. Flipped tiles, other\n"
    "layers, other tile sizes and tile sets of other pictures are refused. Extra values are\n"
    "0. Exits with 1 and one line on standard error when something does not load or save.\n",
    3, false};
