/*
 * Keeps a recovery copy of the map on disk through a writer thread. The owner's thread puts a job
 * in the single slot m_Next and notifies; Run takes it and does the file work with the mutex
 * released. m_Mutex guards m_Next, m_Busy and m_Stopping, while m_Written and m_Lock belong to the
 * writer until the destructor has joined it. The public methods test m_Writer without the mutex,
 * so they must be called from one thread.
 */
#include "app/RecoveryFile.h"

#include "app/RecoveryFolder.h"

#include "Tool/map/cTileMap.h"
#include "Tool/support/SafeSave.h"

#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/file.h>
#include <unistd.h>

namespace {

// A copy of the map's cells, saved in the .map file form.
class cGridFile : public cSerializable {
public:
    explicit cGridFile(const cMapGrid& grid) {
        if (m_Grid.Create(grid.GetHeight(), grid.GetWidth())) m_Grid.CopyCells(grid);
    }
    bool Load(cFile&) override { return false; }
    bool Save(cFile& file) const override { return cTileMap::SaveGrid(file, m_Grid); }

private:
    cMapGrid m_Grid;
};

std::string NewTag() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::minstd_rand random(seed());
    // The array holds 36 characters and the closing zero, 37 in all, so the last valid index is
    // 35.
    std::uniform_int_distribution<int> letter(0, sizeof(kLetters) - 2);
    std::string tag = std::to_string(getpid()) + "-";
    for (int i = 0; i < 8; ++i) tag += kLetters[letter(random)];
    return tag;
}

}  // namespace

// A write carries the cells and what goes beside them; a job without cells removes the copy.
struct cRecoveryFile::sJob {
    std::unique_ptr<cGridFile> cells;
    sRecoveryCopy copy;
};

cRecoveryFile::cRecoveryFile() : m_Folder(RecoveryFolder()), m_Tag(NewTag()) {}

cRecoveryFile::~cRecoveryFile() {
    // The removal is queued before m_Stopping is set, and Run empties the slot before it looks at
    // stopping, so the copy is gone when the thread ends.
    Remove();
    {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        m_Stopping = true;
    }
    m_Changed.notify_all();
    if (m_Writer.joinable()) m_Writer.join();
    if (m_Lock >= 0) {
        // Only after the join, as the writer may still be taking the lock. The name goes before
        // the descriptor is closed, so the file is never seen here with a free lock.
        unlink(RecoveryPath(m_Folder, m_Tag, ".lock").c_str());
        close(m_Lock);
    }
}

void cRecoveryFile::Write(const cMapGrid& grid, const std::string& mapPath, const std::string& tilesPath) {
    auto job = std::make_unique<sJob>();
    job->cells = std::make_unique<cGridFile>(grid);
    job->copy = {m_Tag, "", mapPath, tilesPath, std::time(nullptr)};
    {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        m_Next = std::move(job);
    }
    m_Changed.notify_all();
    // The writer starts with the first copy, so that an editor that never has unsaved
    // changes never runs it.
    if (!m_Writer.joinable()) m_Writer = std::thread([this] { Run(); });
}

void cRecoveryFile::Remove() {
    if (!m_Writer.joinable()) return;
    {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        // The empty job also displaces a write that has not started, so no older copy can appear
        // after the removal.
        m_Next = std::make_unique<sJob>();
    }
    m_Changed.notify_all();
}

void cRecoveryFile::Wait() {
    if (!m_Writer.joinable()) return;
    std::unique_lock<std::mutex> lock(m_Mutex);
    // Both tests are needed: the slot is already empty while the writer is still working on the
    // job it took.
    m_Changed.wait(lock, [this] { return !m_Next && !m_Busy; });
}

void cRecoveryFile::Run() {
    std::unique_lock<std::mutex> lock(m_Mutex);
    for (;;) {
        m_Changed.wait(lock, [this] { return m_Next || m_Stopping; });
        if (!m_Next) return;
        const std::unique_ptr<sJob> job = std::move(m_Next);
        // Set under the same hold of the mutex that emptied the slot, so Wait cannot see the
        // writer as idle in between.
        m_Busy = true;
        lock.unlock();
        Do(*job);
        lock.lock();
        m_Busy = false;
        m_Changed.notify_all();
    }
}

// The cells go first, then the file beside them that makes them a copy to offer.
void cRecoveryFile::Do(const sJob& job) {
    if (m_Folder.empty()) return;
    if (!job.cells) {
        if (m_Written) {
            // The .info goes first: a copy is found by that file, so an interruption here leaves
            // none that points to missing cells.
            unlink(RecoveryPath(m_Folder, m_Tag, ".info").c_str());
            unlink(RecoveryPath(m_Folder, m_Tag, ".map").c_str());
        }
        m_Written = false;
        return;
    }
    // The lock comes before any file of the copy, or another editor could take this one for ended
    // and offer its copy.
    if (!TakeLock()) return;
    std::string reason;
    if (SaveSafely(RecoveryPath(m_Folder, m_Tag, ".map").c_str(), *job.cells, reason) == SaveResult::Failed) return;
    const std::string info = RecoveryInfoText(job.copy);
    cSafeSave save;
    if (save.Begin(RecoveryPath(m_Folder, m_Tag, ".info").c_str())) save.Write(info.data(), info.size());
    // After a failed save an earlier copy still counts, so that a later removal deletes it.
    m_Written = save.Finish() != SaveResult::Failed || m_Written;
}

// The folder is made, private to the user, with the first copy.
bool cRecoveryFile::TakeLock() {
    if (m_Lock >= 0) return true;
    std::error_code error;
    std::filesystem::create_directories(m_Folder, error);
    if (error) return false;
    std::filesystem::permissions(m_Folder, std::filesystem::perms::owner_all, error);
    const int lock = open(RecoveryPath(m_Folder, m_Tag, ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0) return false;
    // Does not wait: if the lock is held elsewhere, this write is given up and the next one tries
    // again.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        close(lock);
        return false;
    }
    m_Lock = lock;
    return true;
}
