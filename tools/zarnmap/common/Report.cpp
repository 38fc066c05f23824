#include "Report.h"

#include <cstdio>

int Fail(const std::string& line) {
    std::fprintf(stderr, "zarnmap: %s\n", line.c_str());
    return kExitFailed;
}

std::string OneLine(std::string text) {
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    }
    return text;
}

std::string FileProblem(const std::string& path, const std::string& reason) {
    return path.empty() ? reason : path + ": " + reason;
}
