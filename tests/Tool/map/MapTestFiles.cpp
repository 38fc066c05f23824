#include "MapTestFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <unistd.h>

TempFile::TempFile(const std::string& name)
    : path(::testing::TempDir() + "zarn_map_" + std::to_string(getpid()) + "_" + name) {
    std::remove(path.c_str());
}

TempFile::~TempFile() { std::remove(path.c_str()); }

bool TempFile::Exists() const { return std::ifstream(path).good(); }

void TempFile::Write(const Bytes& bytes) const {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes TempFile::Read() const {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes MapFileBytes(int width, int height, std::size_t cellBytes) {
    Bytes bytes = {static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(width >> 8),
                   static_cast<std::uint8_t>(height), static_cast<std::uint8_t>(height >> 8)};
    bytes.resize(4 + cellBytes, 0);
    return bytes;
}
