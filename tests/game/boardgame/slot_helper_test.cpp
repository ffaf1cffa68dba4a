/*
 * Loads a SlotHelper from a scene and checks the grid of squares it lays out: old slots go, new
 * ones are named by column and then row, and each has a renderer below it.
 */
#include <gmock/gmock.h>

#include "game/boardgame/renderers/slot_renderer.h"
#include "game/boardgame/scene/slot_descriptor.h"
#include "tests/support/test_scene.h"

namespace Vesk::MiniGames::GraphGame {
namespace {

TEST(SlotHelper, LaysOutAFreshGridOfDressedSquares) {
    TestScene scene(R"(
- prefab: board/level_data
- name: Board
  SlotHelper: {width: 3, height: 2}
  children: [{name: Old, at: [7, 7], SlotDescriptor: {}}]
)");
    const auto slots = scene.Get("Board").FindAllBelow<SlotDescriptor>();
    std::vector<std::string> names;
    for (const SlotDescriptor* slot : slots) {
        names.push_back(slot->node().name());
        EXPECT_NE(slot->node().FindBelow<SlotRenderer>(), nullptr) << slot->node().name();
    }
    EXPECT_THAT(names, testing::ElementsAre("slot_0_0", "slot_0_1", "slot_1_0", "slot_1_1", "slot_2_0", "slot_2_1"));

    auto& helper = scene.Find<SlotHelper>();
    helper.width = 0;
    helper.CreateSlots();
    // A width of zero still clears the squares of the former grid, leaving none.
    EXPECT_TRUE(scene.Get("Board").FindAllBelow<SlotDescriptor>().empty());
}

}  // namespace
}  // namespace Vesk::MiniGames::GraphGame
