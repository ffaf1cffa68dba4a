/*
 * Checks how the areas in which a character can act are derived from hotspots, and how pushes of a
 * stick choose among the interactions offered. Loading the stage and running a frame gives the
 * items their zones, ActivateZones then offers some of them, and Move changes the selected one.
 * The manager remembers both the selection and the stick, so the outcome of a push depends on the
 * pushes before it. For that reason the tests build a stage of their own instead of sharing one.
 */
#include <gtest/gtest.h>

#include "framework/pnc/interactions/interaction_item.h"
#include "framework/scene/areas/action_zone_configuration_object.h"
#include "framework/scene/areas/action_zones_manager.h"
#include "framework/scene/areas/zone_tools.h"
#include "framework/scene/controllables/controllable.h"
#include "tests/support/test_scene.h"

namespace Tarnwick::PnC::Area {
namespace {

using Controls::ActionCommand;
using Interactions::InteractionItem;
using Strategy = ActionZoneSelector::ToggleStrategy;

// The items sit under an inactive node and still get their zones. The ground's top edge is at y =
// -100, which is what the zones of the higher hotspots must reach down to.
constexpr std::string_view kStage = R"(
- {prefab: level/ground, with: {outline: [[-1000, -400], [1000, -100]]}}
- {prefab: level/action_zones, ActionZonesManager: {selector: Selector}}
- {name: Selector, ActionZoneSelector: {}}
- {name: Hero, Controllable: {}}
- name: HOTSPOTS
  children:
    - {name: Gate, prefab: level/hotspot, at: [-400, 0], with: {stand: [-150, -200]}}
    - {name: Moon, prefab: level/hotspot, at: [-300, 300]}
    - {name: Well, prefab: level/hotspot, at: [400, 0]}
    - {name: PathRight, prefab: level/hotspot, at: [900, 0], with: {size: [320, 600], stand: [0, -200]}}
    - {name: AllSky, prefab: level/hotspot, at: [0, 600]}
- name: State
  active: false
  children:
    - {name: Open, InteractionItem: {spot: Gate}}
    - {name: Rattle, InteractionItem: {spot: Gate}}
    - {name: Gaze, InteractionItem: {hotspots: Moon, priority: 1}}
    - {name: Drink, InteractionItem: {hotspots: Well, priority: 2, actionCommand: [USE, DOWN]}}
    - {name: Leave, InteractionItem: {hotspots: PathRight, characterMarker: PathRight/Stand}}
    - {name: Wake, InteractionItem: {hotspots: AllSky}}
    - {name: Poke, InteractionItem: {hotspots: Well, supportedControls: Touch}}
)";

// The base loads the stage before the manager is looked up, and the frame in the constructor's
// body comes last. Holding the manager by reference lets the const helpers drive it.
struct Zones : TestScene {
    Zones() : TestScene(kStage) { Frames(); }

    InteractionItem& Item(std::string_view name) const { return Find<InteractionItem>(name); }
    // The call to at() throws for an item without zones, such as Poke, so a wrong name fails at
    // once.
    ActionZone& ZoneOf(std::string_view name) const { return *Item(name).actionZones.at(0); }
    void Offer(Controllables::Controllable* walker = nullptr) const {
        manager.ActivateZones({&Item("Open"), &Item("Gaze"), &Item("Drink")}, walker);
    }
    // Returns what is selected after the push, whether or not the push changed it. An empty string
    // means nothing is selected.
    std::string Push(Vec2 stick, Controllables::Controllable* walker = nullptr) const {
        manager.Move(Controls::InputLayer::PointAndClick, stick.x, stick.y, walker);
        return manager.selectedInteraction() ? manager.selectedInteraction()->name() : "";
    }

    ActionZonesManager& manager = Find<ActionZonesManager>();
};

TEST(ActionZones, AreDerivedFromHotspotsAndReachTheGround) {
    Zones zones;
    EXPECT_EQ(&zones.ZoneOf("Open"), &zones.ZoneOf("Rattle"));
    EXPECT_EQ(zones.ZoneOf("Open").node().path(), "ACTION ZONES/General/Gate__multiInteractions");
    EXPECT_FALSE(zones.ZoneOf("Open").IsActive());
    EXPECT_LT(glm::distance(zones.ZoneOf("Open").point(), Vec3(-400, 90, 0)), 0.01);
    // The points bracket the borders. The gate's zone ends between x = -370 and -340, and the
    // moon's, though its hotspot is at y = 300, ends between -110 and -140. The z of 77 shows that
    // depth does not count.
    for (auto [item, point, inside] : {std::tuple{"Open", Vec3(-590, -240, 77), true},
                                       {"Open", Vec3(-370, -110, 0), true},
                                       {"Open", Vec3(-340, -110, 0), false},
                                       {"Gaze", Vec3(-300, -110, 0), true},
                                       {"Gaze", Vec3(-300, -140, 0), false},
                                       {"Leave", Vec3(710, -900, 0), true}}) {
        EXPECT_EQ(zones.ZoneOf(item).InZone(point), inside) << item << " at " << point.x << ", " << point.y;
    }

    // The stage gives these items no command or movement, so the values are derived: plain use for
    // the moon, and a step to the right for the path at the right-hand side.
    EXPECT_EQ(zones.Item("Gaze").actionCommand, std::vector{ActionCommand::USE});
    EXPECT_EQ(zones.Item("Leave").movements, std::vector{ActionZone::Movement::GoRight});
    EXPECT_EQ(zones.Item("Wake").movements.size(), 4U);
    EXPECT_TRUE(zones.ZoneOf("Wake").alwaysActive);
    EXPECT_FALSE(zones.Item("Poke").hasActionZones());
}

TEST(ActionZones, ItemsWithTheSameHotspotsInAnotherOrderShareAZoneNamedAfterTheFirstByName) {
    constexpr std::string_view kPair = R"(
- name: Pair
  active: false
  children:
    - {name: Watch, InteractionItem: {hotspots: [Well, Moon]}}
    - {name: Count, InteractionItem: {hotspots: [Moon, Well]}}
)";
    // The texts are passed as arguments, so their braces are not taken for format fields.
    TestScene scene(fmt::format("{}{}", kStage, kPair));
    scene.Frames();
    auto& watch = scene.Find<InteractionItem>("Watch");
    auto& count = scene.Find<InteractionItem>("Count");
    ASSERT_EQ(watch.actionZones.size(), 1U);
    EXPECT_EQ(watch.actionZones[0].get(), count.actionZones.at(0).get());
    // Watch lists Well first, yet the zone is called after Moon, which sorts before it. The items'
    // own hotspot lists are put in that order too.
    EXPECT_EQ(watch.actionZones[0]->node().path(), "ACTION ZONES/General/Moon__multiInteractions");
    for (const InteractionItem* item : {&watch, &count}) {
        EXPECT_EQ(item->hotspots.front()->name(), "Moon") << item->name();
    }
}

TEST(ActionZones, OnlyAResetReplacesAZone) {
    Zones zones;
    // The reference turns false once its zone is gone, which tells a kept zone from a replaced
    // one.
    const Ref<ActionZone> old = &zones.ZoneOf("Gaze");
    zones.Get("Moon").setPosition({0, 300, 0});
    ZoneTools::SetActionZone(zones.Item("Gaze"));
    EXPECT_TRUE(old);
    // Setting the zone again left it where it was, although the moon had moved. The reset builds a
    // new one at the moon's present x of 0 instead of -300.
    ZoneTools::ResetActionZone(zones.Item("Gaze"));
    EXPECT_FALSE(old);
    EXPECT_NEAR(zones.ZoneOf("Gaze").point().x, 0, 0.01);
    EXPECT_EQ(zones.ZoneOf("Gaze").name(), "Moon__State.Gaze");
}

TEST(ActionZones, ATriggerZoneIsMadeOnceAndGivesNoCommand) {
    Zones zones;
    InteractionItem& poke = zones.Item("Poke");
    ZoneTools::SetTriggerZone(poke);
    ZoneTools::SetTriggerZone(poke);
    ASSERT_EQ(poke.triggerZones.size(), 1U);
    EXPECT_TRUE(poke.triggerZones[0]->InZone({400, -110, 0}));
    EXPECT_FALSE(poke.hasInputEvents());
}

TEST(ActionZones, AConfigurationBringsALayoutBack) {
    Zones zones;
    ActionZoneConfigurationObject layout;
    layout.Save(zones.ZoneOf("Gaze"));
    layout.Apply(zones.ZoneOf("Open"));
    EXPECT_LT(glm::distance(zones.ZoneOf("Open").point(), zones.ZoneOf("Gaze").point()), 0.01);
    // This point belongs to the gate's zone in its own layout, so the outline has been replaced
    // along with the position.
    EXPECT_FALSE(zones.ZoneOf("Open").InZone({-590, -240, 0}));
    EXPECT_EQ(zones.ZoneOf("Gaze").configurationObjectPath().filename(), "General__Moon__State.Gaze.yaml");
}

TEST(ActionZoneSelector, AnItemWithNoZoneHasNoPlaceToStepFrom) {
    Zones zones;
    const InteractionItems unplaced{&zones.Item("Poke"), &zones.Item("Poke")};
    // With no place to measure from, the directional strategy stays on the current item, while the
    // natural one goes to the item that does have a zone.
    EXPECT_EQ(ActionZoneStrategyDirectional().Move({1, 0}, unplaced[0], unplaced), unplaced[0].get());
    EXPECT_EQ(ActionZoneStrategyNatural().Move({1, 0}, unplaced[0], {&zones.Item("Open")}), &zones.Item("Open"));

    zones.manager.selector = nullptr;  // as it is until the HUD has come
    zones.Offer();
    EXPECT_EQ(zones.Push({1, 0}), "");
}

TEST(ActionZoneSelector, EachStrategyStepsItsOwnWay) {
    struct Case {
        Strategy strategy;
        Vec2 stick;
        std::string_view picks;
    };
    // Every row starts from Gaze. Two pushes to the left stop at Open under Default, but under
    // Priorities they go on to Drink at the far right, so that order does not follow position.
    for (const Case& row : {Case{Strategy::Default, {-0.6f, 0}, "Open Open "},
                            {Strategy::Default, {0.5f, 0.2f}, "Gaze Gaze "},
                            {Strategy::Priorities, {-0.8f, 0.45f}, "Open Drink "},
                            {Strategy::Natural, {1, 0}, "Drink Drink "},
                            {Strategy::Natural, {0, 1}, "Gaze Gaze "}}) {
        Zones zones;
        zones.manager.SetStrategy(row.strategy);
        zones.Offer();
        EXPECT_EQ(zones.Push({0, 0}), "Gaze") << "the best that does not leave";
        std::string picks;
        for (int push = 0; push < 2; ++push) {
            picks += zones.Push(row.stick) + " ";
            // Centring the stick makes the next push count as a new one rather than as the same
            // push still held.
            zones.Push({0, 0});
        }
        EXPECT_EQ(picks, row.picks);
    }
}

TEST(ActionZoneSelector, AHeldStickRepeatsAlsoWhilePaused) {
    Zones zones;
    Time::setScale(0);
    zones.Offer();
    zones.manager.selector->SelectInteraction(&zones.Item("Open"));
    EXPECT_EQ(zones.Push({1, 0}), "Gaze");
    // After 28 frames the held stick has not stepped again, and 4 more bring the next step. Game
    // time stands still throughout, so the delay runs on unscaled time.
    zones.Frames(28);
    EXPECT_EQ(zones.Push({1, 0}), "Gaze");
    zones.Frames(4);
    EXPECT_EQ(zones.Push({1, 0}), "Drink");

    zones.manager.SetIgnore(true);
    EXPECT_FALSE(zones.ZoneOf("Drink").IsActive());
    // Ignoring input switches the zone off but does not forget it as the last one selected.
    EXPECT_EQ(zones.manager.lastSelectedZone(), &zones.ZoneOf("Drink"));
}

TEST(ActionZoneSelector, InFreeWalkOffersTheNearestZoneThatHoldsTheCharacter) {
    Zones zones;
    auto& hero = zones.Find<Controllables::Controllable>();
    zones.Offer(&hero);
    // The stick points right in all three cases, yet the offer follows where the hero stands:
    // inside the gate's zone, inside the moon's, or in neither, which gives an empty name.
    for (auto [x, offered] : {std::pair{-370, "Open"}, {-300, "Gaze"}, {100, ""}}) {
        hero.node().setPosition({x, -105, 0});
        zones.Push({1, 0}, &hero);
        EXPECT_EQ(zones.Push({1, 0}, &hero), offered);
    }
}

}  // namespace
}  // namespace Tarnwick::PnC::Area
