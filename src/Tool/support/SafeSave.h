// Saving a file so that no moment of the save can lose it: the new content goes to an unnamed
// file in the target's folder, reaches the disk, and only then takes the target's name; the
// folder is flushed after. A failure at any step (a file-size limit, a full disk, SIGINT,
// SIGTERM or SIGHUP on the way) leaves the previous file whole and nothing beside it. Every
// file the editor and zarnmap write goes through here.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <sys/stat.h>

#include "Tool/support/SaveSignals.h"

class cSerializable;

enum class SaveResult {
    Saved,
    // The file holds the new content under its name, but its folder could not be flushed: a
    // power cut may still bring the old file back.
    SavedNotFlushed,
    Failed,
};

// One save, written as it goes: Begin, Write as often as needed, Finish. A save that is not
// finished (a failure, an early return) leaves the target as it was.
//
// The path may be "-" (standard output), a named pipe with a reader, or a device: these are
// written directly. A symbolic link is followed: the file it names gets the content and the
// link stays. A regular file keeps its mode, and its owner and group where the process may set
// them; a file whose mode lets no one write it is refused. When the folder cannot be written
// but the file can, the content is first gathered in a temporary file elsewhere, the file's
// new size is reserved, and only then is the file rewritten in place.
class cSafeSave {
public:
    cSafeSave() = default;
    ~cSafeSave();
    cSafeSave(const cSafeSave&) = delete;
    cSafeSave& operator=(const cSafeSave&) = delete;

    // False, with GetReason(), when the target cannot be written.
    bool Begin(const char* path);
    // False once any write of the save failed; the reason comes with Finish.
    bool Write(const void* bytes, std::size_t size);
    // Writes a serializable object through a file object, as its Save writes it.
    bool WriteContent(const cSerializable& content);
    // Lets the file system reserve the file's blocks at once when its size is known.
    void Reserve(long long size);
    // Makes the written content the target's. GetReason() says why when it is not Saved.
    SaveResult Finish();
    const std::string& GetReason() const { return m_Reason; }

private:
    enum class Way { None, Direct, Unnamed, Named, InPlace };

    int Prepare(std::string path);
    int OpenDirect(int folder, const std::string& name);
    int OpenNamed();
    int OpenInPlace();
    int KeepOwnerAndMode(int file) const;
    int Complete();
    int CompleteUnnamed();
    int CompleteInPlace();
    std::string ReasonFor(int error) const;

    cFileSizeSignalIgnored m_SizeSignalIgnored;
    Way m_Way = Way::None;
    int m_File = -1;
    bool m_OwnsFile = false;
    int m_Folder = -1;
    int m_Target = -1;  // the file rewritten in place
    std::string m_Name;
    std::string m_Temporary;  // a named temporary, until it is renamed
    std::optional<cEndSignalsHeld> m_EndSignalsHeld;
    bool m_Exists = false;
    struct stat m_Status {};
    int m_Error = 0;
    int m_FolderError = 0;
    std::string m_Reason;
};

// Saves `content` to `path` as one cSafeSave; `reason` says why when the result is not Saved.
SaveResult SaveSafely(const char* path, const cSerializable& content, std::string& reason);
