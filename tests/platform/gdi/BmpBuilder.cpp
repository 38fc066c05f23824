/*
 * Puts test bytes on disk unchanged, replacing any file of the same name; the stream closes before
 * the caller gets the path.
 */
#include "BmpBuilder.h"

#include <gtest/gtest.h>

#include <fstream>

std::string WriteTempFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const std::string path = ::testing::TempDir() + name;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}
