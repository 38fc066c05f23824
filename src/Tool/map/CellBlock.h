// A block of whole cells as bytes, the form in which cells travel between programs: width and
// height as little-endian 16-bit values, then every cell record row by row, exactly as a .map
// file holds them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class cMapGrid;

// The sides of a .map header, each a little-endian 16-bit value: read from a header of which
// `held` bytes are there, refused (with the reason) when it is short or a side is 0.
bool ReadMapHeader(const unsigned char* header, long long held, int& width, int& height, std::string& reason);
void WriteMapSide(unsigned char* bytes, int side);

// Reads the block into `cells` when `size` bytes hold a header with two non-zero sides and at
// least that many cell records after it (bytes after them are ignored). Otherwise `cells`
// stays as it was and `reason` says why (LoadReasons.h); the header's claim is checked against
// the bytes before any memory is taken.
bool ReadCellBlock(const unsigned char* bytes, std::size_t size, cMapGrid& cells, std::string& reason);
// The block of all of `cells`; empty when the grid has no cells or a side the header cannot hold.
std::vector<unsigned char> WriteCellBlock(const cMapGrid& cells);
