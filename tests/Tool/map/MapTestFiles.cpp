/*
 * Manages temporary map files for tests and builds the bytes to put in them.
 */
#include "MapTestFiles.h"

#include <cstdio>
#include <fstream>

#include "support/TestFiles.h"

// Removing the file first keeps a leftover from an interrupted run from being mistaken for new
// output.
TempFile::TempFile(const std::string& name) : path(test_support::TempPath("map_" + name)) { std::remove(path.c_str()); }

TempFile::~TempFile() { std::remove(path.c_str()); }

bool TempFile::Exists() const { return std::ifstream(path).good(); }

void TempFile::Write(const Bytes& bytes) const { test_support::WriteBytes(path, bytes); }

Bytes TempFile::Read() const { return test_support::ReadBytes(path); }

Bytes MapFileBytes(int width, int height, std::size_t cellBytes) {
    Bytes bytes = test_support::MapFileBytes(width, height, {});
    // The cell bytes need not match the sides, so a caller can ask for too few or too many.
    bytes.resize(bytes.size() + cellBytes, 0);
    return bytes;
}
