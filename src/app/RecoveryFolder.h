// Where the editor keeps the recovery copies of maps with unsaved changes, and what a copy is:
// $XDG_STATE_HOME/zarn-map-editor/recovery/ (~/.local/state/... without it), a TAG.map with
// the cells, a TAG.info beside it with the map's own file, the tile set's path and the time,
// and a TAG.lock that the editor which writes them holds locked while it runs. TAG is the
// process number and eight random letters, so that no two editors share one.
#pragma once

#include <ctime>
#include <string>
#include <vector>

struct sRecoveryCopy {
    std::string tag;
    std::string cells;      // the TAG.map file
    std::string mapPath;    // the file the map belongs to; empty for a map of no file
    std::string tilesPath;  // the tile set loaded with it; may be empty
    std::time_t time = 0;
};

// The folder; empty when neither XDG_STATE_HOME nor HOME names one.
std::string RecoveryFolder();
std::string RecoveryPath(const std::string& folder, const std::string& tag, const char* extension);

// The .info file's text for a copy, and a copy read back from it; false for text that is not one.
std::string RecoveryInfoText(const sRecoveryCopy& copy);
bool ReadRecoveryInfo(const std::string& text, sRecoveryCopy& copy);

// The copies whose editor has ended (its lock is free), oldest first. Touches nothing when the
// folder is not there.
std::vector<sRecoveryCopy> FindEndedRecoveryCopies();
// Removes a copy's files.
void DeleteRecoveryCopy(const std::string& folder, const std::string& tag);
