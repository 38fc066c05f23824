#include "Report.h"

#include <cstdio>
#include <cstring>

int Fail(const std::string& line) {
    std::fprintf(stderr, "zarnmap: %s\n", line.c_str());
    return kExitFailed;
}

std::string SystemError(int error) { return std::strerror(error); }
