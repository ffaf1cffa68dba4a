/*
 * Checks the helpers that show, hide and move things in a scene: rules that play clips, the hint
 * for the bag button, the picture of an item in use, and the timeline helpers. The tests build
 * their nodes from text, set them off through a flag, a button, an interaction or a timeline, and
 * then look at what is visible, playing or moved.
 */
#include <gtest/gtest.h>

#include "framework/pnc/interactions/interaction.h"
#include "framework/pnc/inventory/inventory_item.h"
#include "framework/pnc/timeline/timeline_helpers.h"
#include "framework/presentation/clips/flimmer_clip_ref.h"
#include "framework/ui/hud/buttons/inventory_hud_button.h"
#include "platform/render/sprite_renderer.h"
#include "platform/timeline/director.h"
#include "tests/framework/ui/hud_scene.h"

namespace Tarnwick::PnC {
namespace {

using ClipRefs::FlimmerClipRef;

TEST(GameRule, PlaysOrHidesItsClips) {
    TestScene scene(R"(
- {each: {flag: [Night, Storm]}, name: $flag, active: false, GameEvent: {}}
- {name: Lamp, FlimmerClipRef: {puppet: {sequences: {dark: {length: 1}, lit: {length: 1}}}}}
- {name: Light, GameRule: {conditions: [Night, not Storm], items: [{clipRef: Lamp, sequence: lit, loop: true}]}}
- {name: BlowAway, GameRule: {conditions: Storm, items: [{clipRef: Lamp, sequence: _disabled_}]}}
)");
    const auto& lamp = scene.Find<FlimmerClipRef>();
    scene.Frames();
    scene.Find<GameEvents::GameEvent>("Night").SetOn();
    for (const bool storm : {false, true, false}) {
        scene.Find<GameEvents::GameEvent>("Storm").setHappened(storm);
        // Longer than the clip's length of 1, so it is still playing only if the rule's loop
        // setting was obeyed. The third round shows that the clip comes back after having been
        // hidden.
        scene.Run(1.5);
        EXPECT_EQ(lamp.isHidden(), storm);
        EXPECT_EQ(lamp.isPlaying(), !storm);
    }
}

TEST(InventoryHint, ShowsItsClipWhileTheBagButtonAsks) {
    HudScene scene;
    scene.Load(R"(
- name: BagPointer
  InventoryHint: .
  FlimmerClipRef: {puppet: {sequences: {point_loop: {length: 1}}}}
  TutorialFrame: {timeInStateToShow: 2, inputScheme: Touch}
)",
               LoadMode::Additive);
    scene.Frames(2);
    const auto& arrow = scene.Find<FlimmerClipRef>("BagPointer");
    EXPECT_TRUE(arrow.isHidden());
    scene.Find<HUD::InventoryHudButton>().onHint(true);
    EXPECT_TRUE(arrow.isPlaying() && !arrow.isHidden());
    // The click alone ends the hint; no onHint(false) is sent.
    scene.Find<HUD::InventoryHudButton>().OnClick();
    EXPECT_TRUE(arrow.isHidden());
}

TEST(InventoryUseEffects, ShowsTheSelectedItemWhereAskedAndNothingWithoutOne) {
    TestScene scene(R"(
- {name: Registry, ReferenceHelper: {}}
- {name: INVENTORY, Inventory: {}, children: [{name: Key, InventoryItem: hud/buttons#star}]}
- {name: Cutout, active: false, children: [{name: Picture, SpriteRenderer: {}}]}
- {name: Effects, InventoryUseEffects: {cutoutItemToShowWhenUse: Cutout}}
- {name: Lock, at: [30, 40], Interaction: {eventToRun: {Effects.ShowUseItem: Lock}}}
)");
    auto& key = scene.Find<Inventory::InventoryItem>();
    // Run once with nothing selected, which must show nothing. The single renderer found below
    // therefore belongs to the second run, and it stands at the Lock, the node handed to
    // ShowUseItem.
    scene.Find<Interactions::Interaction>().Do();
    key.Select();
    scene.Find<Interactions::Interaction>().Do();

    const auto shown = Scenes::FindAll<SpriteRenderer>();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0]->sprite, key.inventorySprite);
    EXPECT_EQ(shown[0]->node().position(), Vec3(30, 40, 0));
}

TEST(TimelineHelpers, SwitchANodeAndHandTargetsToAnotherTimeline) {
    TestScene scene(R"(
- {each: {prop: [Cart, Barrow]}, name: $prop}
- {name: Curtain, ScenenodeToTimelineEvents: {}}
- {name: Opening, Director: {cues: [{call: Curtain.DisableSceneNode}, {wait: 1}, {call: Curtain.EnableSceneNode}, {wait: 1}]}}
- each: [{show: Rehearsal, prop: Cart}, {show: Premiere, prop: Barrow}]
  name: $show
  TimelineBinder: {}
  Director: {playOnWake: false, cues: [{move: $prop, from: [0, 0], to: [100, 0], for: 1}]}
)");
    auto& rehearsal = scene.Find<Timeline::TimelineBinder>("Rehearsal");
    auto& premiere = scene.Find<Timeline::TimelineBinder>("Premiere");
    // CopyBinding fills the bindings, the assignment carries them over and PasteBinding applies
    // them. This comes before Play, so that Premiere's cue, written for the Barrow, moves the Cart
    // instead.
    rehearsal.CopyBinding();
    premiere.bindings = rehearsal.bindings;
    premiere.PasteBinding();
    premiere.director()->Play();

    // Opening starts by itself and switches the curtain off at 0 and on at 1 second, so the checks
    // at 0.5 and 1.5 fall on either side. By 1.5 the one-second move has ended too.
    scene.Run(0.5);
    EXPECT_FALSE(scene.Get("Curtain").active());
    scene.Run(1);
    EXPECT_TRUE(scene.Get("Curtain").active());
    EXPECT_NEAR(scene.Get("Cart").position().x, 100, 1);
    EXPECT_EQ(scene.Get("Barrow").position().x, 0);
}

}  // namespace
}  // namespace Tarnwick::PnC
