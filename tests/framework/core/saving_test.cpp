/*
 * Checks that a level's progress survives in the preferences and that broken save data does not
 * stop play. A Story runs the game; its Enter starts a level afresh or, with true as the second
 * argument, continues it from the snapshot, a JSON text under the level's own preference key. The
 * tests play, let the game save, then change the stored text through Spoiled or Prefs::SetString
 * and enter or load again. What the damage logs is fetched with TakeErrors.
 */
#include "framework/core/mini_game.h"
#include "framework/core/settings/game_settings.h"
#include "framework/pnc/flags/game_event_counter.h"
#include "tests/framework/story.h"

namespace Tarnwick {
namespace {

using testing::ElementsAre;

const std::string kMeadowSave = "AutosaveData_Forest";
const std::string kPondSave = "AutosaveData_Park";

/// The meadow's snapshot with one member replaced.
std::string Spoiled(const std::string& snapshot, std::initializer_list<const char*> path, Json value) {
    // Works on a parsed copy, so the caller's text stays as it is. An absent key on the path is
    // added, which is how a test plants a record for an event "Gone" that the scene lacks.
    Json whole = Json::Parse(snapshot);
    Json* member = &whole;
    for (const char* key : path) member = &(*member)[key];
    *member = std::move(value);
    return whole.Dump();
}

/// A level resumes at its marker's start, so the time within the marker is not compared.
std::string SnapshotWithoutTime() {
    return Spoiled(Story::saves().GetStateSavePointAsJson(), {"timelineControllers", "STATES", "time"}, 0);
}

TEST(Saving, ProgressIsBackAfterARestart) {
    const TempDir data;
    std::string before;
    {
        // This Story must end before the next one opens on the same directory, so that whatever
        // the second knows has been read back from storage.
        Story story(data.path());
        story.Enter(Level::Forest);
        story.flag("Knocks").SetOn();
        story.item("Stick").Drop();
        story.TakeKey();
        before = SnapshotWithoutTime();
    }
    Story story(data.path());
    ASSERT_EQ(GameData::GetLastSavedLevel(), Level::Forest);
    EXPECT_TRUE(Settings::GameSettings::IsLevelUnlocked(Level::Forest));
    story.Enter(Level::Forest, true);

    EXPECT_EQ(SnapshotWithoutTime(), before);
    EXPECT_TRUE(story.item("Key").inInventory());
    EXPECT_FALSE(story.item("Stick").inInventory());
    EXPECT_EQ(story.Find<PnC::GameEvents::GameEventCounter>().value(), 1);
    EXPECT_FALSE(story.Get("Tree").active()) << "the state was entered again, and the key is gone from the tree";

    story.Enter(Level::Forest, false);
    EXPECT_FALSE(story.flag("KeyTaken").happened());
}

TEST(Saving, AContinuedLevelShowsWhatItsOpeningLeftAndBeginsWithItWithoutASave) {
    Story story;
    // The first round asks to continue without a save and must play the opening. It leaves the
    // Castle key behind, and the second round continues from that.
    for (const bool saved : {false, true}) {
        story.Enter(Level::Castle, true);
        ASSERT_TRUE(story.Reaches("Rest")) << "saved " << saved;
        EXPECT_EQ(story.Get("Bar").position().y, -100) << "saved " << saved;
        EXPECT_TRUE(Prefs::Has("AutosaveData_Castle"));
    }
}

TEST(Saving, ALevelPlaysAndSavesOnAfterADamagedSnapshot) {
    Story story;
    story.Enter(Level::Park);
    const std::string pond = Prefs::GetString(kPondSave);
    story.Enter(Level::Forest);
    const std::string meadow = Prefs::GetString(kMeadowSave);
    ASSERT_FALSE(pond.empty() || meadow.empty());

    // From coarse to fine: text cut in half, a list, an unrelated map, another level's valid save,
    // an unknown level, then single members with a wrong type or an unknown name, and an empty
    // timeline record.
    const std::vector<std::string> damaged{
        meadow.substr(0, meadow.size() / 2),
        "[1, 2]",
        R"({"highScore": 12})",
        pond,
        Spoiled(meadow, {"level"}, "Atlantis"),
        Spoiled(meadow, {"gameEventsMan"}, 7),
        Spoiled(meadow, {"gameEventsMan", "FLAGS", "Knocks", "value"}, "many"),
        Spoiled(meadow, {"inventories", "INVENTORY", "_owner"}, "Dog"),
        Spoiled(meadow, {"stateMachines", "STATES", "ignore"}, "perhaps"),
        Spoiled(meadow, {"timelineControllers", "STATES"}, Json::Map()),
    };
    for (const std::string& snapshot : damaged) {
        SCOPED_TRACE(snapshot);
        // Overwrites what TakeKey saved in the previous round, so that each round meets its own
        // damage.
        Prefs::SetString(kMeadowSave, snapshot);
        story.Enter(Level::Forest, true);
        EXPECT_THAT(story.TakeErrors(), HasSubstr("cannot be restored"));

        story.TakeKey();
        EXPECT_TRUE(Story::Saved("KeyTaken"));
        EXPECT_EQ(Prefs::GetString(kPondSave), pond);
    }
}

TEST(Saving, OrphanedRecordsOnlyWarnAndATimelineWithoutOnePlaysOn) {
    Story story;
    story.Enter(Level::Forest);
    std::string snapshot = Spoiled(Prefs::GetString(kMeadowSave), {"gameEventsMan", "FLAGS", "Gone", "h"}, true);
    // Replaces the whole section, with two effects: "Renamed" has no timeline in the scene, and
    // the scene's own timeline finds no record and still has to reach Meadow.
    snapshot = Spoiled(snapshot, {"timelineControllers"}, Json::Map({{"Renamed", Json::Map()}}));
    snapshot = Spoiled(snapshot, {"minigames", "NoSuchGame"}, 1);
    story.saves().LoadFromJson(snapshot);

    EXPECT_TRUE(story.Logged("Missing Event From Save Gone"));
    EXPECT_TRUE(story.Logged("Missing Renamed"));
    ASSERT_TRUE(story.Reaches("Meadow"));
    story.TakeKey();
}

TEST(Saving, RulesStaySilentDuringARestore) {
    Story story;
    story.Enter(Level::Forest);
    // The flag is set through its stored "h" member instead of SetOn, so it counts as happened
    // although no rule has run for it.
    story.saves().LoadFromJson(
        Spoiled(Prefs::GetString(kMeadowSave), {"gameEventsMan", "FLAGS", "Rattled", "h"}, true));
    EXPECT_TRUE(story.flag("Rattled").happened());
    EXPECT_FALSE(story.Logged("Doing Rule"));
}

TEST(Saving, AnAutosaveNeedsAChangeThatCountsAndASaveState) {
    Story story;
    story.Enter(Level::Forest);
    int saves = 0;
    GameData::onSave().Add([&saves] { ++saves; });

    // The count goes 0, 1, 2, 2. Blinked is a change that does not count; Shaken does, but the
    // second Autosave(false) finds nothing new; Autosave(true) needs no change, yet even that is
    // refused in CutScene.
    story.flag("Blinked").SetOn();
    story.machine().Autosave(false);
    EXPECT_EQ(saves, 0);
    story.flag("Shaken").SetOn();
    story.machine().Autosave(false);
    story.machine().Autosave(false);
    EXPECT_EQ(saves, 1);
    story.machine().Autosave(true);
    EXPECT_EQ(saves, 2);

    story.timeline().Run("nap");
    ASSERT_TRUE(story.Reaches("CutScene"));
    story.machine().Autosave(true);
    EXPECT_EQ(saves, 2);
    EXPECT_TRUE(story.Logged("Not a save state"));
}

TEST(Saving, AfterTheGameIsOverThereIsNothingToContinue) {
    Story story;
    story.Enter(Level::Forest);
    story.saves().GameOver();
    story.machine().Autosave(true);
    story.machine().LoadLevel(Level::Park);
    EXPECT_FALSE(Prefs::Has(kMeadowSave));
    EXPECT_EQ(GameData::GetLastSavedLevel(), Level::None);
}

TEST(Saving, ADamagedCatalogueIsRebuiltFromTheLevelsSaves) {
    Story story;
    story.Enter(Level::Park);
    story.Enter(Level::Forest);
    story.saves().SaveToKey("MeadowLeft");
    const std::string meadow = Prefs::GetString(kMeadowSave);
    const std::string pond = Prefs::GetString(kPondSave);
    // The first catalogue is cut off and does not parse; the second parses but is a map where a
    // list is expected.
    for (const char* damaged : {R"(["AutosaveData_Pa)", R"({"not": "a list"})"}) {
        // TakeKey has saved the key as taken in the previous round, and a level continued from
        // that save would have no key left to take.
        Prefs::SetString(kMeadowSave, meadow);
        Prefs::SetString("SaveFiles", damaged);
        story.Enter(Level::Forest, true);
        EXPECT_THAT(story.TakeErrors(), HasSubstr("Exception : "));
        EXPECT_THAT(GameData::GetSaveDataList(""), ElementsAre(kMeadowSave, "MeadowLeft", kPondSave));

        story.TakeKey();
        EXPECT_TRUE(Story::Saved("KeyTaken"));
        EXPECT_EQ(Prefs::GetString(kPondSave), pond);
    }
}

TEST(Saving, UnreadablePreferencesCountAsAbsent) {
    Story story;
    Prefs::SetString("AutosaveLevel", "Atlantis");
    EXPECT_EQ(GameData::GetLastSavedLevel(), Level::None);
    EXPECT_THAT(story.TakeErrors(), HasSubstr("Atlantis"));
    Prefs::SetInt("AutosaveLevel", 5);
    EXPECT_EQ(GameData::GetLastSavedLevel(), Level::None);
    EXPECT_THAT(story.TakeErrors(), HasSubstr("unknown: 5"));

    // Text that is not wholly a number counts as absent, and so does a number too large for 64
    // bits.
    for (const char* ticks : {"", "noon", "12x", "99999999999999999999"}) {
        Prefs::SetString("lastAutoSaveTime", ticks);
        EXPECT_EQ(GameData::lastAutoSaveTime(), Time::Date::Latest()) << ticks;
    }
}

TEST(Saving, MergingJoinsMapsDeeplyAndListsAsAUnion) {
    // Member y is in both maps and takes the second value, x stays from the first, the shared list
    // entry 2 appears once, and b is added.
    EXPECT_EQ(GameData::MergeJson(R"({"a":{"x":1,"y":2},"l":[1,2]})", R"({"a":{"y":3},"l":[2,3],"b":true})"),
              R"({"a":{"x":1,"y":3},"l":[1,2,3],"b":true})");
}

TEST(Saving, OfTwinsTheFirstClipAndTheLastOtherRecordAreKeptAndAGamesClipsAreNot) {
    TestScene scene(R"(
- {prefab: story/services}
- {name: Audio, SonikAudioManager: {}}
- {each: {flag: [Early, Late]}, name: FLAGS, GameEventsMan: {}, children: [{name: $flag, GameEvent: {}}]}
- each: {glow: [dim, bright]}
  name: Lamp
  FlimmerClipRef: {puppet: {sequences: {dim: {length: 1}, bright: {length: 1}}}, defaultSequence: $glow}
- each: {name: [Puzzle, Round]}
  name: $name
  children: [{name: Piece, FlimmerClipRef: {puppet: {sequences: {idle: {length: 1}}}, defaultSequence: idle}}]
)");
    // Each of the two nodes holds a Piece with a clip. With these components on them neither clip
    // enters the snapshot, which leaves /Lamp as the single record.
    scene.Get("Puzzle").Add<Components::MiniGame>();
    scene.Get("Round").Add<Components::LevelInfoBase>();
    scene.Frames(3);

    const Json snapshot = Story::saves().ToDict();
    // Both lamps have the path /Lamp, so the second is reported and the first, dim, is kept. Of
    // the two nodes named FLAGS the later one wins instead.
    EXPECT_THAT(scene.TakeErrors(), HasSubstr("Duplicate ClipRef key /Lamp"));
    EXPECT_EQ(snapshot.At("clipRefs").members().size(), 1U);
    EXPECT_EQ(snapshot.At("clipRefs").At("/Lamp").At("s").AsString(), "dim");
    EXPECT_TRUE(snapshot.At("gameEventsMan").At("FLAGS").Has("Late"));
    EXPECT_FALSE(snapshot.At("gameEventsMan").At("FLAGS").Has("Early"));
}

TEST(Saving, AManualSaveIsListedAndTheLatestIsLoaded) {
    Story story;
    story.Enter(Level::Forest);
    story.flag("Shaken").SetOn();
    story.saves().ForceSave(false);
    EXPECT_THAT(GameData::GetSaveDataList(""), ElementsAre(kMeadowSave, testing::MatchesRegex("Save[0-9]+")));

    // Changes the level after the manual save, so an unset KeyTaken shows that Load went back to
    // it.
    story.TakeKey();
    story.saves().Load();
    EXPECT_TRUE(Story::Saved("Shaken"));
    EXPECT_FALSE(story.flag("KeyTaken").happened());
}

}  // namespace
}  // namespace Tarnwick
