/*
 * Checks a map popup whose place button follows story flags, and the journey that the button
 * starts. One scene holds the whole chain: a flag changes the button's look, a click on a known
 * place closes the map and runs the linked interaction, and that sets a flag, switches the camera
 * and walks the character.
 */
#include <gtest/gtest.h>

#include "framework/pnc/flags/game_event.h"
#include "framework/scene/controllables/controllable.h"
#include "framework/scene/map/map_navigation_interaction.h"
#include "framework/scene/map/map_popup.h"
#include "framework/scene/map/map_popup_button.h"
#include "platform/cameras/mixing_camera.h"
#include "tests/support/test_scene.h"

namespace Tarnwick::Map {
namespace {

using PnC::GameEvents::GameEvent;

constexpr std::string_view kPark = R"(
- {each: {flag: [Known, There, Done]}, name: $flag, active: false, GameEvent: {}}
- {prefab: level/cameras, children: [{name: PondShot, prefab: level/shot}]}
- {name: Boy, ControllablePointer: {}}
- {name: Bank, at: [500, 0], CharacterMarker: {}}
- name: ToPond
  MapNavigationInteraction:
    {controllable: Boy, characterMarker: Bank, startingMarkerOffset: [-300, 0], mixingCamera: Cameras,
     virtualCamera: PondShot, gameEventsToAdd: There}
- name: Map
  MapPopup: {}
  Animator: {parameters: {show: false}}
  children:
    - name: Pond
      MapPopupButton:
        {activeGameEvent: Known, selectedGameEvent: There, doneGameEvent: Done, interactions: ToPond,
         silhouetteGO: SilhouetteLook, normalGO: NormalLook, selectedGO: SelectedLook, doneGO: DoneLook}
      children: [{each: {look: [Silhouette, Normal, Selected, Done]}, name: $(look)Look}]
)";

TEST(MapPopup, APlaceFollowsItsFlagsAndAnnouncesItselfOnce) {
    TestScene scene(kPark);
    int news = 0;
    scene.Find<MapPopup>().onNewItem.Add([&](MapPopupButton&) { ++news; });
    scene.Find<MapPopup>().Show();
    EXPECT_TRUE(scene.Get("SilhouetteLook").active());
    // The order matters: Done comes before There, so the last round shows that the selected look
    // wins over the done one. Each round also checks that the other three looks are off. Three
    // flags change, yet the place counts as news once.
    for (auto [flag, look] : {std::pair{"Known", "NormalLook"}, {"Done", "DoneLook"}, {"There", "SelectedLook"}}) {
        scene.Find<GameEvent>(flag).SetOn();
        for (const Node* child : scene.Get("Pond").children()) EXPECT_EQ(child->active(), child->name() == look);
    }
    EXPECT_EQ(news, 1);
}

TEST(MapPopup, ChoosingAKnownPlaceClosesItAndWalksThere) {
    TestScene scene(kPark);
    auto& map = scene.Find<MapPopup>();
    const auto& boy = scene.Find<PnC::Controllables::Controllable>();
    map.Show();
    // Known is still off, so this click has to leave the map open.
    scene.Find<MapPopupButton>().OnClick();
    EXPECT_TRUE(map.showing());

    scene.Find<GameEvent>("Known").SetOn();
    scene.Find<MapPopupButton>().OnClick();
    EXPECT_FALSE(map.showing());
    EXPECT_TRUE(scene.Find<GameEvent>("There").happened());
    // The walk starts 300 to the left of Bank, at 500 - 300 = 200; the tolerance leaves room for
    // the first bit of walking.
    EXPECT_NEAR(boy.position().x, 200, 20);
    EXPECT_EQ(scene.Find<MixingCamera>().weights, (std::vector{0.0f, 1.0f}));
    scene.Run(1);
    EXPECT_EQ(boy.position().x, 500);
}

TEST(MapNavigationInteraction, OneForTheEditorGoesNowhereButStillCallsBack) {
    TestScene scene(kPark);
    auto& journey = scene.Find<MapNavigationInteraction>();
    journey.editorOnly = true;
    bool done = false;
    // No frame runs before the check, so the callback has to come from within Do itself.
    journey.Do([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(scene.Find<GameEvent>("There").happened());
}

}  // namespace
}  // namespace Tarnwick::Map
