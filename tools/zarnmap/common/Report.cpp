/*
 * Builds the single-line messages of failing commands, and makes text quoted from files fit for
 * them.
 */
#include "Report.h"

#include <cstdio>
#include <cstring>

int Fail(const std::string& line) {
    std::fprintf(stderr, "zarnmap: %s\n", line.c_str());
    return kExitFailed;
}

std::string OneLine(std::string text) {
    for (char& c : text) {
        // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed, and
        // be blanked.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    }
    return text;
}

std::string Excerpt(std::string_view text) {
    constexpr std::size_t kShown = 80;
    std::size_t characters = 0;
    std::size_t end = 0;
    // Counts characters of UTF-8, whose continuation bytes are 10xxxxxx.
    for (; end < text.size(); ++end) {
        // The cut falls before the 81st character's first byte, so no character is split; exactly
        // 80 get no "...".
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && characters++ == kShown) break;
    }
    std::string shown = OneLine(std::string(text.substr(0, end)));
    return end < text.size() ? shown + "..." : shown;
}

std::string SystemError(int error) { return std::strerror(error); }

std::string FileProblem(const std::string& path, const std::string& reason) {
    return path.empty() ? reason : path + ": " + reason;
}
