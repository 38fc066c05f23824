// The recovery copy across a crash: an editor killed with SIGKILL after an edit leaves its
// copy, and the next start offers it; taken up, the map shows the edit as an unsaved change to
// its own file, and a save brings that file the edited cells.
#include "DesktopSession.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace desktop_test {
namespace {

namespace fs = std::filesystem;
constexpr int kTile = 32;

// The recovery copies' cell files in the session's home.
std::vector<fs::path> CopiesIn(const std::string& home) {
    std::vector<fs::path> copies;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(home + "/.local/state/zarn-map-editor/recovery", error))
        if (entry.path().extension() == ".map") copies.push_back(entry.path());
    return copies;
}

TEST(DesktopRecovery, EditorKilledAfterAnEditOffersItsChangesAtTheNextStart) {
    DesktopSession session(DesktopSession::Manager::Openbox);
    ASSERT_TRUE(session.Started()) << "Xvfb, openbox or the editor did not come up";
    const std::vector<Box> boxes = session.Screen().BlackBoxes();
    ASSERT_GE(boxes.size(), 3u);
    const Box map = boxes[0], tiles = boxes[2];
    ASSERT_TRUE(session.ChooseFile("t", "l", "sample.td"));
    ASSERT_TRUE(session.ChooseFile("m", "l", "sample.map"));
    const test_support::Bytes saved = test_support::ReadBytes(session.Work() + "/sample.map");

    ASSERT_TRUE(session.Click(tiles.left + kTile + kTile / 2, tiles.top + kTile / 2));
    ASSERT_TRUE(session.Click(map.left + 2 * kTile + kTile / 2, map.top + kTile + kTile / 2));
    ASSERT_TRUE(WaitFor([&] { return session.Shows("^sample\\.map\\* - Zarn Map Editor$"); }));
    ASSERT_TRUE(WaitFor([&] { return CopiesIn(session.Home()).size() == 1; })) << "no recovery copy was written";
    const test_support::Bytes edited = test_support::ReadBytes(CopiesIn(session.Home()).front());
    ASSERT_EQ(edited.size(), saved.size());
    ASSERT_NE(edited, saved);

    session.KillEditor();
    ASSERT_TRUE(session.StartEditor());
    ASSERT_TRUE(session.WaitForKeyboard("^Recover Unsaved Changes$"));
    ASSERT_TRUE(session.Keys({"Return"}));
    ASSERT_TRUE(WaitFor([&] { return session.Shows("^sample\\.map\\* - Zarn Map Editor$"); }))
        << "the recovered map belongs to its file and has unsaved changes";
    ASSERT_TRUE(session.Keys({"ctrl+s"}));
    EXPECT_TRUE(WaitFor([&] { return test_support::ReadBytes(session.Work() + "/sample.map") == edited; }));
    EXPECT_TRUE(WaitFor([&] { return CopiesIn(session.Home()).empty(); })) << "a save removes the copy";
}

}  // namespace
}  // namespace desktop_test
