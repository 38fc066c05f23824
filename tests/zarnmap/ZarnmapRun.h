// Runs the zarnmap program in a folder of the test's choosing and collects what it printed.
#pragma once

#include <string>
#include <vector>

struct ZarnmapResult {
    int status = -1;  // the exit status; -1 when the program did not exit normally
    std::string out;
    std::string err;

    // The last line printed to standard error, without its line break.
    std::string LastErrorLine() const;
    int ErrorLineCount() const;
};

ZarnmapResult RunZarnmapIn(const std::string& folder, const std::vector<std::string>& arguments);
// The same for another copy of the program.
ZarnmapResult RunProgramIn(const std::string& program, const std::string& folder,
                           const std::vector<std::string>& arguments);
