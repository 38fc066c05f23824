// The editor's recovery copy: none while nothing is unsaved, one once the edits pause (the
// timer's message stands for the pause), gone after a save or a No to the unsaved-changes
// question, and none left after a clean end (whose No at the question removes it).
#include "EditorFixture.h"

#include "app/RecoveryFolder.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace editor_test {
namespace {

namespace fs = std::filesystem;

constexpr UINT_PTR kQuietTimer = 1;

int CopyCount() {
    int count = 0;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(RecoveryFolder(), error))
        count += entry.path().extension() == ".map";
    return count;
}

// The copy is written and removed on the editor's writer thread.
bool CopyCountBecomes(int count) {
    for (int i = 0; i < 1000 && CopyCount() != count; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return CopyCount() == count;
}

void EditsPause() { SendMessageA(Main(), WM_TIMER, kQuietTimer, 0); }

class RecoveryCopyTest : public EditorFixture {};

TEST_F(RecoveryCopyTest, CopyComesWithUnsavedChangesAndGoesWithThem) {
    script_.Then([] {
        EditsPause();
        EXPECT_FALSE(fs::exists(RecoveryFolder())) << "nothing unsaved, nothing written";
    });
    SelectStampTile();
    ClickMapCell(1, 1);
    script_.Then([] {
        EditsPause();
        ASSERT_TRUE(CopyCountBecomes(1));
    });
    ChooseFile(ID_MAP_SAVE, "first");
    script_.Then([] { EXPECT_TRUE(CopyCountBecomes(0)) << "a save removes it"; });
    ClickMapCell(2, 2);
    script_.Then([] {
        EditsPause();
        ASSERT_TRUE(CopyCountBecomes(1));
    });
    LoadDiscarding("sample.map");
    script_.Then([] { EXPECT_TRUE(CopyCountBecomes(0)) << "No at the question removes it"; });
    ClickMapCell(3, 3);
    script_.Then([] {
        EditsPause();
        ASSERT_TRUE(CopyCountBecomes(1));
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
    EXPECT_TRUE(CopyCountBecomes(0)) << "a clean end removes it";
}

}  // namespace
}  // namespace editor_test
