// The content of a TMX tile layer's <data> element turned into its global tile ids, one per
// cell, row by row: CSV, or base64 of little-endian 32-bit ids, uncompressed or compressed
// with zlib, gzip or zstd. Memory grows with the ids the data really holds, and never past
// the ids of the map's cells and one more.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// False, with one line in `problem`, for an encoding or compression it does not know, damaged
// data, or data that does not hold exactly `cellCount` ids.
// `text` is the data's own text, which the decoding may change.
bool DecodeLayerData(std::string_view encoding, std::string_view compression, std::string& text, std::size_t cellCount,
                     std::vector<std::uint32_t>& ids, std::string& problem);

// The line for a layer that holds another number of ids than the map has cells.
std::string CountProblem(std::size_t idCount, std::size_t cellCount);
