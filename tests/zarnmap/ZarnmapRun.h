// Runs the zarnmap program in a folder of the test's choosing and collects what it printed.
#pragma once

#include <string>
#include <vector>

struct ZarnmapResult {
    int status = -1;  // the exit status; -1 when the program did not exit normally
    std::string out;
    std::string err;
    long peakKiB = 0;  // the most memory the program held at once (its maximum resident set)

    // The last line printed to standard error, without its line break.
    std::string LastErrorLine() const;
    int ErrorLineCount() const;
};

ZarnmapResult RunZarnmapIn(const std::string& folder, const std::vector<std::string>& arguments);
// The same for another copy of the program; `addressSpace`, when not 0, is the most address
// space in bytes the program may take (ulimit -v).
ZarnmapResult RunProgramIn(const std::string& program, const std::string& folder,
                           const std::vector<std::string>& arguments, unsigned long long addressSpace = 0);
