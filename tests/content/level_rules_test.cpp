/*
 * Loads each level but Level::None from the boot scene, reports what the rules find wrong with it,
 * and checks that a playable level can be restored from its own snapshot. The snapshot is tried
 * twice: unchanged through the loader, then with plain flags and items turned, given to a fresh
 * load and compared with what the game saves next. Telling plain flags and items apart needs the
 * live nodes, so snapshots are altered and compared while their level is loaded. A separate test
 * runs the rules over a scene of deliberate mistakes, so that a rule which falls silent is noticed
 * too.
 */
#include "tests/content/level_rules.h"

#include <algorithm>
#include <typeinfo>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/loading/loader.h"
#include "framework/core/loading/scene_loader.h"
#include "framework/core/reference_helper.h"
#include "framework/core/save/game_data.h"
#include "framework/core/settings/level_settings.h"
#include "framework/pnc/flags/game_event.h"
#include "framework/pnc/inventory/inventory_item.h"
#include "tests/support/test_scene.h"

namespace Tarnwick {
namespace {

using Settings::Level;
using Settings::LevelSettings;

/// Whether the value is one of its own: a flag that is not worked out from others, an item that is not counted.
template <class Kind>
bool IsPlain(const std::string& name) {
    // The typeid comparison asks for the exact class: an object of a class derived from Kind does
    // not count, even under the right name. A name that no loaded object bears is not plain
    // either.
    return std::ranges::any_of(Scenes::FindAll<Kind>(Search::IncludeInactive), [&name](const Kind* each) {
        return each->name() == name && typeid(*each) == typeid(Kind);
    });
}

/// The player's progress in a snapshot: flags, bag, states, markers, games and popups. Flags that are worked out from
/// others follow them, and the time within the marker is left out, as a level resumes at the start of its marker.
Json Progress(const Json& snapshot) {
    Json progress = Json::Map();
    for (const char* part :
         {"level", "gameEventsMan", "inventories", "stateMachines", "timelineControllers", "minigames", "popups"}) {
        if (snapshot.Has(part)) progress[part] = snapshot.At(part);
    }
    Json& timelines = progress["timelineControllers"];
    // The loop walks this second value while the erasing is done in progress, so the map being
    // walked does not change underneath it.
    const Json names = timelines;
    for (const auto& [name, timeline] : names.members()) timelines[name].Erase("time");
    Json& managers = progress["gameEventsMan"];
    const Json flags = managers;
    for (const auto& [manager, records] : flags.members()) {
        for (const auto& [name, record] : records.members()) {
            // Turning a plain flag may change the flags worked out from it, while the turned
            // snapshot still holds their old values. Left in, they would differ even after a
            // correct restore.
            if (!IsPlain<PnC::GameEvents::GameEvent>(name)) managers[manager].Erase(name);
        }
    }
    return progress;
}

/// The snapshot with its plain flags and items the other way round, so that a restore has work to do.
Json WithFlagsAndItemsTurned(Json snapshot) {
    // Goes through a section by owner, then by record name. With the field "h", a plain flag's
    // {"h": false} becomes {"h": true}; a record that is no map, lacks the field or is not plain
    // stays as it was.
    const auto turn = [&snapshot](std::string_view section, std::string_view field, const auto& isPlain) {
        Json& owners = snapshot[section];
        const Json copy = owners;
        for (const auto& [owner, records] : copy.members()) {
            for (const auto& [name, record] : records.members()) {
                if (record.isMap() && record.Has(field) && isPlain(name)) {
                    owners[owner][name][field] = !record.At(field).AsBool();
                }
            }
        }
    };
    turn("gameEventsMan", "h", IsPlain<PnC::GameEvents::GameEvent>);
    turn("inventories", "t", IsPlain<PnC::Inventory::InventoryItem>);
    return snapshot;
}

/// Every scene of the game, reached by the real boot scene and the real loader.
class ShippedLevel : public testing::TestWithParam<Level> {
protected:
    ShippedLevel() { game.Frames(); }

    // Both conditions are needed: the loader has finished, and the cover's node is inactive again.
    // The result is false if that does not come about, so callers assert it before they look at
    // the level.
    [[nodiscard]] bool CoverLifts() {
        return game.RunUntil([this] { return !loader.isLoading && !Loader::Loader::S()->node().active(); });
    }

    // Must stay declared before the loader, which is looked up in this scene as the members are
    // initialised in order.
    TestScene game{"boot"};
    Utils::SceneLoader& loader = game.Find<Utils::SceneLoader>();
};

TEST_P(ShippedLevel, KeepsTheRulesAndCanBeContinued) {
    const Level level = GetParam();
    ASSERT_TRUE(CoverLifts());
    ASSERT_EQ(LevelSettings::currentLevel(), Level::MainMenu);

    std::vector<std::string> problems;
    // The rules have to see the nodes as written, so they run from the load's own callback; by the
    // time CoverLifts returns, frames have passed.
    Scenes::onLoaded().Add([&](Scene&) {
        if (LevelSettings::currentLevel() == level && IsPlayable(level)) problems = FindLevelProblems();
    });
    loader.Load(level, false);
    ASSERT_TRUE(CoverLifts());
    ASSERT_EQ(LevelSettings::currentLevel(), level);
    // These failures do not end the test, so one run lists every problem and still goes on to the
    // restore.
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
    if (!IsPlayable(level)) return;

    const Json saved = Json::Parse(Save::GameData::instance()->GetStateSavePointAsJson());
    loader.LoadLevelJson(saved.Dump());
    ASSERT_TRUE(CoverLifts());
    EXPECT_EQ(LevelSettings::currentLevel(), level);
    EXPECT_FALSE(game.Logged("Missing ")) << "a record of the level's own snapshot found no owner";

    // Made before the next load, while the nodes that IsPlain looks up are there. An unturned
    // snapshot would match a fresh level even if the restore did nothing.
    const Json progressed = WithFlagsAndItemsTurned(saved);
    // Loading afresh puts the level back at its start, so that what is compared below comes from
    // LoadFromJson alone.
    loader.Load(level, false);
    ASSERT_TRUE(CoverLifts());
    Save::GameData::instance()->LoadFromJson(progressed.Dump());
    EXPECT_EQ(Progress(Json::Parse(Save::GameData::instance()->GetStateSavePointAsJson())).Dump(),
              Progress(progressed).Dump())
        << "a fresh copy of the level, given the snapshot, gives another";
}

std::vector<Level> EveryScene() {
    std::vector<Level> levels = EnumValues<Level>();
    std::erase(levels, Level::None);
    return levels;
}

// The level's name becomes the last part of the test's name, so a single level can be picked with
// a filter. GoogleTest needs these names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(, ShippedLevel, testing::ValuesIn(EveryScene()),
                         [](const auto& test) { return EnumName(test.param); });

// Each text is a fragment that at least one problem must contain; order and further problems do
// not matter. Rewording a rule's message means changing its fragment here.
TEST(LevelRules, FindEachKindOfMistake) {
    const TestScene scene("story/mistakes");
    const auto problems = FindLevelProblems();
    for (const char* expected : {
             "lacks a state that saves",
             "STATES: no hotspotsRoot",
             "STATES: no default state",
             "Twin: its name is taken",
             "Sleepy: a counter must start active",
             "Grouped: a counter in a group",
             "Up: rules flip",
             "Deaf: it starts",
             "_owner: that name is reserved",
             "Plain: its cursor sprite's name has no number",
             "'hall' does not save",
             "Astray: unknown marker",
             "Nagging: it is updated",
             "FingerOnly: a pad cannot",
             "Eager: dragging an item",
             "Lid: an item is used on it, but it leaves out part of STAGE/Chest",
             "Lid: the eye marks it in Hall, but a tap there has no answer",
             "Lock: nothing answers a skip",
             "Hints: hint 0 offers a skip that does nothing",
             "Exit: it may lead nowhere",
             "Exit: the snapshot it loads",
             "Lure: its board holds a lure for the hunters",
         }) {
        EXPECT_THAT(problems, testing::Contains(testing::HasSubstr(expected)));
    }
}

}  // namespace
}  // namespace Tarnwick
