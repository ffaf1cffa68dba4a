/*
 * Checks how story flags combine, notify and save, by building small scenes from text and
 * switching their flags. A plain flag is set directly, while other kinds work out their value from
 * a count, an item or a place. Conditions over flags decide whether an interaction or a rule
 * holds; a rule that holds switches further flags, and dependent nodes show or hide with them.
 */
#include "framework/pnc/flags/game_event_counter.h"
#include "framework/pnc/flags/game_events_man.h"
#include "framework/pnc/flags/game_rule.h"
#include "framework/pnc/interactions/interaction.h"
#include "tests/framework/story.h"

namespace Tarnwick {
namespace {

using namespace PnC::GameEvents;

GameEvent& Flag(const TestScene& scene, std::string_view name) {
    return scene.Find<GameEvent>(name);
}

TEST(Conditions, FoldFromLeftToRight) {
    struct Case {
        std::string conditions;
        bool forInteraction;
        bool forRule;
    };
    // Lit is on and Dark is off. Terms are taken strictly in order, with no precedence for "and":
    // [Lit, or Lit, Dark] is (on or on) and off, so false. The two users differ when the first
    // term is an "or": the results fit an interaction that starts from that term alone and a rule
    // that starts from true, so [or Dark, Lit] is false for one and true for the other.
    const std::vector<Case> cases{
        {"[]", true, true},
        {"not Dark", true, true},
        {"[Lit, Dark]", false, false},
        {"[Dark, or Lit]", true, true},
        {"[Lit, or Lit, Dark]", false, false},
        {"[Dark, or not Dark]", true, true},
        {"[or Dark, Lit]", false, true},
        {"[{condition: OrNot, gameEvent: Lit}]", false, true},
    };
    for (const auto& [conditions, forInteraction, forRule] : cases) {
        // The same conditions go into both components through {0}; a doubled brace is how fmt
        // writes a single one.
        const TestScene scene(fmt::format(R"(
- {{name: Lit, GameEvent: {{}}}}
- {{name: Dark, active: false, GameEvent: {{}}}}
- {{name: Test, Interaction: {{conditions: {0}}}, GameRule: {{conditions: {0}}}}}
)",
                                          conditions));
        EXPECT_EQ(scene.Find<PnC::Interactions::Interaction>().conditionsOk(), forInteraction) << conditions;
        EXPECT_EQ(scene.Find<GameRule>().isOk(), forRule) << conditions;
    }
}

TEST(Conditions, ATermWithoutAFlagIsReportedAndFails) {
    // With no flag to negate, AndNot could pass for true; it has to fail instead, and the error
    // names the node.
    TestScene scene("[{name: Test, Interaction: {conditions: [{condition: AndNot}]}}]");
    EXPECT_FALSE(scene.Find<PnC::Interactions::Interaction>().conditionsOk());
    EXPECT_THAT(scene.TakeErrors(), HasSubstr("Null condition Test"));
}

TEST(Flags, InAGroupOneGoesOffBeforeTheNextComesOn) {
    const TestScene scene(R"(
- name: FLAGS
  GameEventsMan: {}
  GameEventGroup: {}
  children: [{name: Day, GameEvent: {}}, {name: Night, active: false, GameEvent: {}}]
)");
    std::string heard;
    scene.Find<GameEventsMan>().onValueChange.Add(
        [&](GameEvent* flag) { heard += (flag->happened() ? "+" : "-") + flag->name(); });
    Flag(scene, "Night").SetOn();
    // Setting a flag that is already on must not be announced again, so the text heard below has
    // one entry for Night.
    Flag(scene, "Night").SetOn();
    EXPECT_EQ(heard, "-Day+Night");
    EXPECT_FALSE(scene.Get("Day").active());
    EXPECT_EQ(scene.Find<GameEventsMan>().ToDict().Dump(), R"({"Day":{"h":false},"Night":{"h":true}})");
}

TEST(Flags, CountedKindsFollowWhatTheyCount) {
    const TestScene scene(R"(
- {each: {n: 1..3}, name: Coin$n, active: false, GameEvent: {}}
- {name: Purse, Inventory: {}, children: [{name: Coins, InventoryItemAccumulative: {entries: [Coin1, Coin2, Coin3]}}]}
- {name: Two, GameEventEventsCount: {events: [Coin1, Coin2, Coin3], compareValue: 2}}
- {name: All, GameEventCompound: [Coin1, Coin2, Coin3]}
- {name: Few, GameEventInventoryItemValue: {item: Coins, condition: GreaterThan, value: 2}}
- {name: Knocks, GameEventCounter: {startingValue: 1, condition: GreaterThanOrEquals, compareValue: 3}}
)");
    // Two compares for equality, so it is on at 2 coins and off again at 3, and setting it by hand
    // does not change that. Few asks whether its value is greater than the count: 2 > 1 holds, 2 >
    // 2 does not. Knocks starts at 1 and gains 1 per SetOn, so it reaches 3 on the second round.
    for (int coins = 1; coins <= 3; ++coins) {
        Flag(scene, "Coin" + std::to_string(coins)).SetOn();
        Flag(scene, "Knocks").SetOn();
        Flag(scene, "Two").SetOn();
        EXPECT_EQ(Flag(scene, "Two").happened(), coins == 2);
        EXPECT_EQ(Flag(scene, "All").happened(), coins == 3);
        EXPECT_EQ(Flag(scene, "Few").happened(), coins < 2);
        EXPECT_EQ(Flag(scene, "Knocks").happened(), coins >= 2);
    }
    // Takes one off the count, 4 to 3, which still meets the comparison, so the flag stays on.
    Flag(scene, "Knocks").SetOff();
    EXPECT_EQ(Flag(scene, "Knocks").ToDict().Dump(), R"({"h":true,"value":3})");
}

TEST(Flags, PlacesAreReadLiveButAZoneTriggerLatches) {
    TestScene scene(R"(
- {name: Camera, at: [0, 0, -1000], Camera: {}}
- {name: Boy, at: [2000, 0], StoryWalker: {}}
- {name: Mat, CharacterMarker: {}, SpriteRenderer: {size: [100, 100]}, ActionZone: {zoneRend: .}}
- {name: Seen, GameEventControllableInFrame: {controllable: Boy, cam: Camera}}
- {name: Inside, GameEventInZone: {controllable: Boy, zone: Mat}}
- {name: Standing, GameEventOnMarker: {controllable: Boy, marker: Mat}}
- {name: Visited, GameEventZoneTrigger: {controllables: Boy, zones: Mat}}
)");
    // The digits stand for Seen, Inside, Standing and Visited. The mat reaches 50 to either side:
    // at 20 the boy is inside it but not on its marker. At 2000 only Visited is left, because it
    // keeps what it once saw.
    for (const auto& [x, expected] : {std::pair{300, "1000"}, {20, "1101"}, {0, "1111"}, {2000, "0001"}}) {
        scene.Get("Boy").setPosition({x, 0, 0});
        scene.Run(0.6);
        std::string values;
        for (const char* name : {"Seen", "Inside", "Standing", "Visited"})
            values += Flag(scene, name).happened() ? '1' : '0';
        EXPECT_EQ(values, expected) << x;
    }
}

TEST(Flags, RulesChainAndDependentNodesComeBack) {
    TestScene scene(R"(
- {each: {flag: [Bell, Dawn, Awake, Hooting]}, name: $flag, active: false, GameEvent: {}}
- {name: Wake, GameRule: {conditions: [Bell, not Dawn], gameEventsToAdd: Awake, gameEventsToRemove: Bell}}
- {name: Hoot, GameRule: {conditions: Awake, gameEventsToAdd: [Awake, Hooting]}}
- {name: Owl, DependedGameState: [Hooting, not Dawn]}
)");
    scene.Frames();
    EXPECT_FALSE(scene.Get("Owl").active());
    Flag(scene, "Bell").SetOn();
    // The whole chain has run by the time SetOn returns: Wake turns Awake on and Bell off, and
    // Hoot turns Hooting on. Hoot also sets Awake, its own condition, which must not start it over
    // without end.
    EXPECT_FALSE(Flag(scene, "Bell").happened());
    EXPECT_TRUE(scene.Get("Owl").active());

    Flag(scene, "Dawn").SetOn();
    Flag(scene, "Bell").SetOn();
    // Dawn blocks Wake, so nothing takes Bell away this time. Hooting is still on, but the owl
    // needs Dawn off as well.
    EXPECT_TRUE(Flag(scene, "Bell").happened());
    EXPECT_FALSE(scene.Get("Owl").active());
}

}  // namespace
}  // namespace Tarnwick
