// The names, operands and help of the commands, shared by zarnmap and zarnmap-tiles.
#include "Command.h"

// RunZarnmap prints the synopsis after "usage: zarnmap info" and the help as it stands, so the
// help must bring its own last line break. The operand count is what lets RunInfo read operands[0]
// unchecked.
const CommandText kInfoText = {
    "info", "[--cell X,Y] MAP.map",
    "Prints the map's width and height in cells, its cell count, the highest tile index a cell\n"
    "names, how many distinct tile indices the cells name, and how many cells carry a non-zero\n"
    "extra value.\n"
    "  --cell X,Y  print instead the cell in column X, row Y (from 0, as Tiled counts them):\n"
    "              its position, its tile index and its extra value\n"
    "Exits with 1 and one line on standard error when the map file does not load or has no\n"
    "such cell.\n",
    1, CommandOptions::Cell};

// OUT has to stay the last operand, because ResolveRenderOutput takes the format from
// operands.back(). The default pixel limit and the default level are written out in this text, so
// a change of kDefaultMaxPixels or kDefaultPngLevel has to be made here too. The limit is 1024
// cells x 32 pixels = 32768 a side, and 32768 x 32768 = 1073741824.
const CommandText kRenderText = {
    "render", "[--max-pixels N] [--format bmp|png] [--level L] TILES.td MAP.map OUT",
    "Draws the whole map, one 32 x 32 tile of the descriptor's tile set per cell, in the tile\n"
    "bitmaps' own colours, and saves it as OUT: a 24-bit BMP file when OUT ends in .bmp, a PNG\n"
    "file when it ends in .png, standard output when OUT is '-'. Cells whose tile index names\n"
    "no tile are black. The picture is drawn and written a band of rows at a time, so a map of\n"
    "any size renders in little memory.\n"
    "  --max-pixels N  refuse a picture of more than N pixels (default 1073741824,\n"
    "                  32768 x 32768: the largest map the editor makes)\n"
    "  --format F      bmp or png: the format for '-'; with a file it must match the extension\n"
    "  --level L       PNG compression from 0 (none, fastest) to 9 (smallest); default 1\n"
    "Exits with 1 and one line on standard error when something does not load or save.\n",
    3, CommandOptions::Render};

// With CommandOptions::None the option table is empty: beside --help, -h and "--", a word of two
// or more characters that starts with '-' is refused as unknown. A file with such a name has to
// follow "--".
const CommandText kTmxText = {
    "tmx", "TILES.td MAP.map OUT.tmx",
    "Writes the map as a Tiled TMX file: orthogonal, 32 x 32 tiles, one tile layer in CSV\n"
    "encoding and one embedded tile set per bitmap of the descriptor, its image path relative\n"
    "to OUT.tmx. Tile ids follow the descriptor's numbering (the first tile of the descriptor\n"
    "is 1); cells whose tile index names no tile are 0 and show the map's black background.\n"
    "When some cell's extra value is not 0, a second tile layer named 'extra' holds the extra\n"
    "values over one more tile set: a tile for each distinct value, in ascending order, with\n"
    "the value as its int property 'extra', and a picture written beside OUT.tmx (map.tmx gets\n"
    "map-extra.png) that shows each value as a number. A cell whose extra is 0 is empty there.\n"
    "Exits with 1 and one line on standard error when something does not load or save.\n",
    3, CommandOptions::None};

// The operands run descriptor, source, result, as in tmx, but with the map last. The 65535 named
// here is the top of the 16-bit tile index range, and info counts it like other indices, so a map
// with such cells shows it as its highest tile index.
const CommandText kImportText = {
    "import", "TILES.td IN.tmx OUT.map",
    "Brings a Tiled TMX map back as a map file whose cells name the descriptor's tiles: an\n"
    "orthogonal map of 32 x 32 tiles with one tile layer, in CSV, base64, or base64 compressed\n"
    "with zlib, gzip or zstd. Its tile sets are those tmx writes, or any whose image is one of\n"
    "the descriptor's pictures cut into 32 x 32 tiles; tile ids go back to the descriptor's\n"
    "numbering, and id 0 becomes tile index 65535, which names no tile. A second tile layer\n"
    "named 'extra' gives the cells' extra values as tmx writes them: its ids name tiles whose\n"
    "int property 'extra' holds the value, and id 0 is an extra of 0; without that layer every\n"
    "extra is 0. Flipped tiles, other layers, other tile sizes and tile sets of other pictures\n"
    "are refused. Exits with 1 and one line on standard error when something does not load or\n"
    "save.\n",
    3, CommandOptions::None};
