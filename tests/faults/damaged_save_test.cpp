/*
 * Spoils one stored value at a time in a copy of the same played preferences, then continues the
 * game on it. The game must report the damage, let the forest be played and leave the yard's save
 * as it was. A second start, with nothing excused any more, shows that the forest's new save can
 * be loaded.
 */
#include <functional>

#include <gtest/gtest.h>

#include "framework/core/save/game_data.h"
#include "platform/core/files.h"
#include "platform/prefs/pref_store.h"
#include "platform/prefs/prefs.h"
#include "tests/drive/core/driver.h"
#include "tests/support/test_scene.h"

namespace Faults {
namespace {

using namespace Drive;
using Tarnwick::Save::GameData;
using Tarnwick::Settings::Level;

std::string ForestKey() {
    return GameData::AutosaveKey(Level::Forest);
}

std::string YardKey() {
    return GameData::AutosaveKey(Level::HouseYard);
}

std::unique_ptr<Driver> Launch(const TempDir& data) {
    EngineOptions options = Driver::Options();
    options.dataDir = data.path();
    return std::make_unique<Driver>(options, Device::Touch);
}

/// The preferences file after a visit to the yard and the first find in the forest, where the game was left.
const std::string& PlayedStore() {
    // Played once and kept, since every damage starts from the same store.
    static const std::string store = [] {
        const TempDir data;
        // The driver is a temporary, so the game has closed by the time the file is read.
        Launch(data)->RunLine(
            "chapter HouseYard; until idle; chapter Forest; until state Glade; tap AcornSpot; until item Acorn; "
            "until idle; wait 1");
        return Files::Read(data.path() / "prefs.json");
    }();
    return store;
}

// The result is still well-formed JSON, so the fault lies in what the member holds and not in the
// syntax.
std::string Spoiled(const std::string& snapshot, const char* member, Json value) {
    Json whole = Json::Parse(snapshot);
    whole[member] = std::move(value);
    return whole.Dump();
}

// `key` names the preference that is overwritten with what `spoil` returns. `spoil` is given both
// intact saves, so that one level's can be put in the other's place.
struct Damage {
    const char* what;
    std::string key;
    std::function<std::string(const std::string& forest, const std::string& yard)> spoil;
    const char* error;  ///< What the game says about it.
};

TEST(DamagedSave, IsReportedAndTheLevelPlaysAndSavesOnWithoutTouchingTheOthers) {
    // The foreign case is a whole, valid save under the wrong key. The catalogue case leaves both
    // levels' saves intact and cuts only the list off in the middle of a string.
    const std::vector<Damage> damages{
        {"truncated", ForestKey(), [](const auto& forest, const auto&) { return forest.substr(0, forest.size() / 2); },
         "cannot be restored"},
        {"wrongly typed", ForestKey(),
         [](const auto& forest, const auto&) { return Spoiled(forest, "gameEventsMan", 7); }, "cannot be restored"},
        {"foreign", ForestKey(), [](const auto&, const auto& yard) { return yard; }, "cannot be restored"},
        {"of an unknown level", ForestKey(),
         [](const auto& forest, const auto&) { return Spoiled(forest, "level", "Atlantis"); }, "Atlantis"},
        {"catalogue", std::string(GameData::SAVE_FILES),
         [](const auto&, const auto&) { return R"(["AutosaveData_Fo)"; }, "Exception : "},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        const TempDir data;
        Files::Replace(data.path() / "prefs.json", PlayedStore());
        // Kept outside the block to be compared after play. The store itself goes at the closing
        // brace, before the game opens the same folder.
        std::string yard;
        {
            PrefStore store(data.path());
            const std::string forest = store.Find(ForestKey())->AsString();
            yard = store.Find(YardKey())->AsString();
            store.Set(damage.key, damage.spoil(forest, yard));
        }

        const auto driver = Launch(data);
        driver->excuse = damage.error;
        driver->RunLine(
            "until level MainMenu; wait 2; tap Continue; until level Forest; until state Glade; until idle");
        // Whether the acorn is still held depends on the damage, so it is picked up only when
        // missing.
        driver->RunLine("if not item Acorn: tap AcornSpot; until item Acorn");
        // Goes further than the played store did, so that there is something new to save.
        driver->RunLine("until idle; drag Acorn StoneSpot; until game ButtonMinigame; skip; until flag RingSolved");
        driver->RunLine("until state Glade; until idle; wait 1");
        EXPECT_FALSE(driver->excusedErrors.empty()) << "nothing was said about the damage";
        EXPECT_EQ(Prefs::GetString(YardKey()), yard);

        driver->excuse.clear();
        driver->RunLine("relaunch; tap Continue; until level Forest; until state Glade; until idle");
        // A level begun afresh would lack the flag, and the old save would still hold the acorn.
        // Only the save made after the damage passes both.
        driver->RunLine("expect flag RingSolved; expect not item Acorn");
        EXPECT_EQ(Prefs::GetString(YardKey()), yard);
    }
}

}  // namespace
}  // namespace Faults
