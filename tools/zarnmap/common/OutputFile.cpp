/*
 * Wraps the start and end of a safe save, BeginOutput before writing and FinishOutput after it,
 * and words their failures alike.
 */
#include "OutputFile.h"

#include <cstdio>

#include "Report.h"
#include "Tool/support/LoadReasons.h"

namespace {

std::string OutputName(const std::string& path) { return path == "-" ? "standard output" : path; }

std::string CannotBeWritten(const std::string& path, const std::string& reason) {
    return OutputName(path) + ": cannot be written: " + reason;
}

}  // namespace

bool BeginOutput(cSafeSave& save, const std::string& path, std::string& problem) {
    if (save.Begin(path.c_str())) return true;
    problem = CannotBeWritten(path, save.GetReason());
    return false;
}

bool FinishOutput(cSafeSave& save, const std::string& path, std::string& problem) {
    switch (save.Finish()) {
    case SaveResult::Saved: return true;
    // The content is in place, so this counts as success: `problem` stays untouched, and the
    // warning goes to standard error, apart from a picture on standard output.
    case SaveResult::SavedNotFlushed:
        std::fprintf(stderr, "zarnmap: %s: %s: %s\n", OutputName(path).c_str(), reasons::SavedNotDurable().c_str(),
                     save.GetReason().c_str());
        return true;
    default: problem = CannotBeWritten(path, save.GetReason()); return false;
    }
}
