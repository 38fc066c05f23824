// Map > Load reads the cells into one block, the one the map then keeps: no second zeroed
// block and no copy, while a file that fails to load still leaves the edited map whole.
#include "editor/EditorFixture.h"

#include "AllocationWatch.h"
#include "Tool/map/cTileMap.h"

namespace hardening_test {
namespace {

using namespace editor_test;

using MapLoadBlockTest = EditorFixture;

TEST_F(MapLoadBlockTest, TheCellsAreReadIntoTheBlockTheMapKeeps) {
    std::vector<int> cells(1024 * 1024);
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = static_cast<int>(i % 1000);
    WriteBytes(Scratch("large.map"), MapBytes(1024, 1024, cells));
    const cMapCell* kept = nullptr;
    script_.Then([] { ASSERT_TRUE(testing_window::ChooseMenu(Main(), ID_MAP_LOAD)); })
        .Then([] {
            ResetLargestRequest();
            ASSERT_TRUE(testing_dialog::AnswerFileDialog("large.map"));
        })
        .Then([&] {
            EXPECT_TRUE(testing_window::OpenMessageBoxes().empty());
            EXPECT_EQ(LargestRequest(), 4u << 20);
            EXPECT_EQ(HeapRequestCount(), 1);
            EXPECT_EQ(Map().GetWidth(), 1024);
            EXPECT_EQ(CellIndices(), cells);
            kept = Map().CellAt(0, 0);
        });
    std::vector<unsigned char> cut = MapBytes(20, 20, std::vector<int>(400, 3));
    cut.resize(100);
    WriteBytes(Scratch("cut.map"), cut);
    ChooseFile(ID_MAP_LOAD, "cut.map");
    script_.Then([] { ExpectErrorBox("Map could not loaded."); }).Then([&] {
        EXPECT_EQ(Map().CellAt(0, 0), kept);
        EXPECT_EQ(CellIndices(), cells);
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

}  // namespace
}  // namespace hardening_test
