/*
 * Refuses a path longer than cFile::MaxPathLength and names the limit; that exact length passes.
 */
#include "MapPath.h"

#include "Tool/support/cFile.h"

bool FitsMapPath(const std::string& path, std::string& problem) {
    if (path.size() <= cFile::MaxPathLength) return true;
    problem = path + ": the path is longer than " + std::to_string(cFile::MaxPathLength) + " characters";
    return false;
}
