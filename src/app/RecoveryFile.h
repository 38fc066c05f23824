// This editor's recovery copy of its map (RecoveryFolder.h): written through the safe save on a
// thread of its own, so that editing waits only for the cells to be copied, and removed when
// the map has no unsaved changes any more or the editor ends cleanly. A kill leaves it for the
// next start to offer.
#pragma once

#include "Tool/map/cMapGrid.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class cRecoveryFile {
public:
    cRecoveryFile();
    // Removes the copy and waits for the writer to finish.
    ~cRecoveryFile();
    cRecoveryFile(const cRecoveryFile&) = delete;
    cRecoveryFile& operator=(const cRecoveryFile&) = delete;

    // Copies the grid's cells now and writes them with the map's file and the tile set's path.
    // A write that has not started yet is replaced by the newer one.
    void Write(const cMapGrid& grid, const std::string& mapPath, const std::string& tilesPath);
    // Removes the copy, after any write that is under way.
    void Remove();
    // Waits until the writer has done what it was asked.
    void Wait();

private:
    struct sJob;

    void Run();
    void Do(const sJob& job);
    bool TakeLock();

    std::string m_Folder;
    std::string m_Tag;
    int m_Lock = -1;
    bool m_Written = false;  // the writer's: a copy is on disk

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::unique_ptr<sJob> m_Next;
    bool m_Busy = false;
    bool m_Stopping = false;
    std::thread m_Writer;
};
