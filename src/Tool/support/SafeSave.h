// Saving a file so that no moment of the save can lose it: the new content goes to an unnamed
// file in the target's folder, reaches the disk, and only then takes the target's name; the
// folder is flushed after. A failure at any step, a file-size limit included, leaves the
// previous file whole and nothing beside it.
#pragma once

#include <string>

class cSerializable;

// Saves `content` to `path`. A symbolic link is followed: the file it names gets the content
// and the link stays. When the folder cannot be written but the file can, the file is
// overwritten in place. On failure `reason` says why in plain words ("no space left on device").
bool SaveSafely(const char* path, const cSerializable& content, std::string& reason);
