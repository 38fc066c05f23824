/*
 * Refuses an overlong path before SetPath, then opens, loads and closes; the file is closed
 * whether or not Load succeeds, and Load's result is passed on.
 */
#include "Tool/map/ReadMapFile.h"

#include <cstring>

#include "Tool/support/LoadReasons.h"
#include "Tool/support/cFile.h"
#include "Tool/map/cTileMap.h"

bool ReadMapFile(const char* path, bool pipes, cTileMap& map, std::string& reason) {
    if (std::strlen(path) > cFile::MaxPathLength) {
        reason = reasons::PathTooLong(cFile::MaxPathLength);
        return false;
    }
    cFile file;
    file.SetPath(path);
    if (!file.OpenToRead(pipes, reason)) return false;
    const bool loaded = map.Load(file, reason);
    file.Close();
    return loaded;
}
