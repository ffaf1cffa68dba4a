/*
 * Exercises the debug cheat screen: typing the code that unlocks it, giving the input back on
 * closing, acting on flags, states, timelines and items, and keeping snapshots. Most tests work it
 * as a player would, by touching named buttons in a HudScene, so they also depend on each button
 * being visible when its turn comes. The last one calls SetRow directly on a bare scene of panels.
 */
#include "framework/core/save/game_data.h"
#include "framework/pnc/inventory/inventory_item.h"
#include "framework/ui/cheats/cheat_screen_menu.h"
#include "framework/ui/cheats/container_type.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/text_field.h"
#include "tests/framework/ui/hud_scene.h"

namespace Tarnwick::CheatScreen {
namespace {

using Controls::ActionCommand;
using Controls::InputLayer;

// The order matters, since a touch may bring up the button that the next one needs. Touch throws
// on a hidden target, so a broken chain stops at its first unreachable button.
void TouchAll(HudScene& scene, std::initializer_list<const char*> targets) {
    for (const char* target : targets) scene.Touch(target);
}

TEST(CheatScreenMenu, OpensOnlyAfterTheAccessCode) {
    // In the second case the wrong letter would have begun the code, but it is spent.
    for (const auto& [typed, opens] : {std::pair{"AYYAYAAYA", true}, {"YYYYAYAAY", false}, {"YYYYAYAAYA", false}}) {
        HudScene scene;
        auto& cheats = scene.Find<CheatScreenMenu>();
        cheats.codeToEnterDebugSwtich = "YYAYAAYA";
        // A stands for USE and Y for HINT. The third row ends with the entire code, counted from
        // its third letter. That third Y breaks the first attempt and does not start a new one, so
        // the fourth Y counts as the first letter and the A after it breaks that attempt too.
        for (const char letter : std::string(typed)) {
            cheats.OnActionCommand(InputLayer::None, letter == 'A' ? ActionCommand::USE : ActionCommand::HINT);
        }
        scene.Press(PadButton::Select);
        EXPECT_EQ(cheats.isOpen(), opens) << typed;
    }
}

TEST(CheatScreenMenu, KeepsTheInputWhenReopenedAtOnce) {
    HudScene scene;
    Play::EnterDebugMode();
    // Three presses open, close and open again with no wait between them. Two seconds later the
    // Debug layer must still be on top, so the close in the middle may not take the input away
    // from the reopened menu.
    for (int i = 0; i < 3; ++i) scene.Press(PadButton::Select);
    scene.Run(2);
    EXPECT_EQ(Play::topLayer(), InputLayer::Debug);
    scene.Press(PadButton::Select);
    scene.Run(1.1);
    EXPECT_EQ(Play::topLayer(), InputLayer::PointAndClick);
}

TEST(CheatScreenMenu, PagesActOnTheScene) {
    HudScene scene;
    scene.Find<CheatScreenMenu>().Show();
    scene.Frames();

    TouchAll(scene, {"Pages/Flags", "FLAGS Button", "MapFound Button", "Turn On Button", "Solved Button"});
    EXPECT_TRUE(scene.Flag("MapFound").happened());
    // Solved was the last flag opened on the page, so the button now speaks for Solved. Switching
    // MapFound off and on must leave its colour at off.
    scene.Flag("MapFound").SetOff();
    scene.Flag("MapFound").SetOn();
    EXPECT_EQ(scene.Find<Image>("Turn On Button").color, kFlagOff) << "it shows the open flag";

    TouchAll(scene, {"Pages/States", "STATES Button", "Yard state Button", "Unlock Button", "Do Button"});
    EXPECT_TRUE(scene.Flag("DoorOpen").happened());

    TouchAll(scene, {"Pages/Timelines", "STATES Button", "scene Button", "JumpToTime Button"});
    EXPECT_TRUE(scene.Shown("CutScene"));

    TouchAll(scene, {"Pages/Items", "INVENTORY Button", "Key Button", "pickUp Button"});
    EXPECT_TRUE(scene.Find<PnC::Inventory::InventoryItem>().inInventory());
}

TEST(CheatScreenMenu, StoresExportsAndUnlistsSnapshots) {
    // Declared before the scene, so it is destroyed after it and the folder outlasts everything
    // that writes there.
    const TempDir folder;
    EngineOptions options = TestScene::Options();
    options.dataDir = folder.path();
    HudScene scene(options);
    scene.Find<CheatScreenMenu>().Show();
    scene.Frames();

    scene.Touch("Pages/Save");
    scene.Find<TextField>("SaveName").setText("door");
    TouchAll(scene, {"Store", "Pages/Saves", "Dream door Button", "DeBug Button", "Delete Button"});
    // Delete takes the snapshot off the list for Dream but leaves its entry in Prefs, stored under
    // the scene's name, a space and the typed name.
    EXPECT_TRUE(Save::GameData::GetSaveDataList("Dream").empty());
    EXPECT_TRUE(Prefs::Has("Dream door"));
    EXPECT_TRUE(scene.Logged((folder.path() / "Dream").string()));
}

TEST(CheatScreenMenu, ARowShowsEveryPanelOfThePageOfTheOneGiven) {
    TestScene scene(R"(
- {name: Flags, ContainerTransform: {type: GameEvent}}
- {name: States, ContainerTransform: {type: StateMachine}}
- {name: MoreFlags, active: false, ContainerTransform: {type: GameEvent}}
)");
    const std::vector<Ref<ContainerTransform>> panels{&scene.Find<ContainerTransform>("Flags"),
                                                      &scene.Find<ContainerTransform>("States"),
                                                      &scene.Find<ContainerTransform>("MoreFlags")};
    const auto shown = [&] {
        std::string names;
        for (const auto& panel : panels) names += panel->node().active() ? panel->node().name() + " " : "";
        return names;
    };
    // Giving States hides Flags, which was active at the start. Giving the inactive MoreFlags then
    // brings up both GameEvent panels and hides States, because panels are matched by type and not
    // by identity.
    CheatScreenMenu::SetRow(*panels[1], panels);
    EXPECT_EQ(shown(), "States ");
    CheatScreenMenu::SetRow(*panels[2], panels);
    EXPECT_EQ(shown(), "Flags MoreFlags ");
}

}  // namespace
}  // namespace Tarnwick::CheatScreen
