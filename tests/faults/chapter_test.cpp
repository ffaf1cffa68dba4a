#include <array>
#include <set>

#include <gtest/gtest.h>

#include "framework/core/mini_game.h"
#include "framework/core/save/game_data.h"
#include "framework/core/settings/game_settings.h"
#include "framework/pnc/flags/game_event.h"
#include "framework/pnc/states/timeline_state_game.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/prefs/prefs.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/game_state.h"
#include "tests/faults/length.h"
#include "tests/support/test_scene.h"

namespace Faults {
namespace {

using namespace Drive;
using Settings::Level;

constexpr std::array kDevices{Device::Touch, Device::Mouse, Device::Pad};

/// Ends a walkthrough early. It is no `std::exception`, so the script does not take it for a failure.
struct Arrived {};

class Chapter : public testing::TestWithParam<Level> {
protected:
    static std::unique_ptr<Driver> Launch(const TempDir& data, unsigned seed = 1) {
        EngineOptions options = Driver::Options();
        options.dataDir = data.path();
        options.seed = seed;
        Log::SetConsoleLevel(std::getenv("VESK_VERBOSE") ? Log::Level::Info : Log::Level::Error);
        return std::make_unique<Driver>(options, Device::Touch);
    }

    static std::string level() { return EnumName(GetParam()); }
    static std::string walkthrough() { return "tests/walkthroughs/" + level() + ".txt"; }

    /// Plays up to the chapter's n-th mini-game, or for 0 to its first idle. False when it has no such game.
    static bool PlayUpTo(Driver& driver, std::size_t place) {
        if (place == 0) {
            driver.RunLine("chapter " + level() + "; until idle");
            return true;
        }
        std::set<std::string> games;
        driver.afterFrame.Add(&games, [&] {
            if (const auto* game = Game::RunningMiniGame()) games.insert(game->node().path());
            if (games.size() == place) throw Arrived();
        });
        try {
            driver.RunFile(walkthrough());
        } catch (const Arrived&) {
            driver.afterFrame.Clear();
            if (driver.hands.pointerIsDown()) driver.hands.PointerUp();
            return true;
        }
        driver.afterFrame.Clear();
        return false;
    }

    /// Random play may have ended anywhere: in a menu, out of the level, even out of the game.
    static void ReloadFromThePauseMenu(Driver& driver) {
        driver.hands.SwitchTo(Device::Touch);
        driver.Wait(1);
        if (Application::current().quitting()) driver.Relaunch();
        driver.WaitFor(Game::LoadingObstacle);
        // Random play may even have won the last chapter: the credits lead back to the menu.
        if (Game::LevelName() == "Credits") driver.RunLine("until marker thanks; tap Dislike; until level MainMenu");
        if (Game::LevelName() == "MainMenu") {
            driver.Relaunch();
            driver.RunLine("until level MainMenu; wait 2");
            // Once the last chapter is won there is nothing to continue, and the chapter is picked again.
            driver.RunLine("if active Entries/Continue: tap Entries/Continue; until not level MainMenu");
            driver.RunLine("if level MainMenu: tap NewGame Grid/" + level() + "; until not level MainMenu");
        }
        driver.RunLine("repeat until not layer MenuPopup: press BACK; wait 0.5");
        driver.RunLine("if layer HintsPopup: tap screen");
        driver.RunLine("if layer InventoryPopup: tap screen@0.5,0.8");
        driver.RunLine("tap PauseButton; until layer MenuPopup");
        if (Settings::GameSettings::hideHud()) driver.RunLine("tap HideHud Entries/Continue PauseButton");
        driver.RunLine("tap Entries/LoadSave Confirm/OK; wait 0.5");
    }
};

TEST_P(Chapter, CanBeWonFromEverySave) {
    std::vector<std::string> stores;
    {
        const TempDir data;
        const auto driver = Launch(data);
        std::string latest;
        driver->afterFrame.Add([&] {
            const std::string save = Prefs::GetString(Save::GameData::AutosaveKey(GetParam()));
            if (save.empty() || save == std::exchange(latest, save)) return;
            Prefs::Flush();
            stores.push_back(Files::Read(data.path() / "prefs.json"));
        });
        driver->RunFile(walkthrough());
    }
    ASSERT_FALSE(stores.empty());

    for (std::size_t index = 0; index < stores.size(); ++index) {
        SCOPED_TRACE("save " + std::to_string(index));
        const TempDir data;
        Files::Replace(data.path() / "prefs.json", stores[index]);
        const auto driver = Launch(data);
        EXPECT_NO_THROW(
            driver->RunLine("until level MainMenu; wait 2; tap Entries/Continue; until level " + level() + "; finish"))
            << Game::Status();
    }
}

TEST_P(Chapter, SurvivesRandomPlayAndCanStillBeWon) {
    // In full, each chapter's first idle moment and each of its mini-games make a little over a million frames in all.
    const int burst = RunsInFull() ? 2100 : 200;
    const std::size_t rounds = RunsInFull() ? 3 : 1;
    int frames = 0;
    for (std::size_t place = 0;; ++place) {
        for (std::size_t round = 0; round < rounds; ++round) {
            SCOPED_TRACE(fmt::format("place {}, round {}", place, round));
            const TempDir data;
            const auto driver = Launch(data);
            if (!PlayUpTo(*driver, place)) {
                fmt::print("{} random frames\n", frames);
                return;
            }
            driver->random = Random(place * 100 + round);
            for (std::size_t turn = 0; turn < kDevices.size(); ++turn) {
                driver->hands.SwitchTo(kDevices[(place + round + turn) % kDevices.size()]);
                driver->RunLine(fmt::format("monkey {}", burst));
                frames += burst;
            }
            EXPECT_NO_THROW({
                ReloadFromThePauseMenu(*driver);
                driver->RunLine("finish");
            }) << Game::Status();
        }
    }
}

/// The flags that are set, which a puzzle's answer may still change after the player's last move.
std::string FlagsSet() {
    std::string set;
    for (const auto* flag : Scenes::FindAll<PnC::GameEvents::GameEvent>(Search::IncludeInactive)) {
        if (flag->happened()) set += flag->node().path() + " ";
    }
    return set;
}

/// The frames of a chapter's closing cut-scene: after the last in which the player could act, a state that saves was on
/// (the children may still walk to the way out), a puzzle's state had not yet taken its outcome or a flag changed (as a
/// knot that a shot has hit falls), up to the change of level. The walkthrough plays the same way each time, so a frame
/// number names a moment of it.
struct Closing {
    int lastMove = 0;
    int change = 0;
    std::string next;
};

TEST_P(Chapter, AQuitDuringItsClosingSceneKeepsWhatWasWon) {
    Closing closing;
    {
        const TempDir data;
        const auto driver = Launch(data);
        int frame = 0;
        std::string flags;
        driver->afterFrame.Add([&] {
            ++frame;
            const std::string now = Game::LevelName();
            if (closing.change == 0) {
                const auto states = Game::ActiveStates();
                const bool playing =
                    Game::PlayObstacle().empty() || std::ranges::any_of(states, [](auto* state) {
                        return state->save || dynamic_cast<const PnC::States::TimelineStateGame*>(state);
                    });
                const bool answering = std::exchange(flags, FlagsSet()) != flags;
                if (now == level() && (playing || answering)) closing.lastMove = frame;
                if (now != level() && closing.lastMove > 0) closing.change = frame;
            } else if (now != "None") {
                closing.next = now;
                throw Arrived();
            }
        });
        try {
            driver->RunFile(walkthrough());
        } catch (const Arrived&) {
        }
        driver->afterFrame.Clear();
    }
    ASSERT_GT(closing.change, closing.lastMove + 1) << "the chapter is left at once";

    // In short, the first moment of the closing, its middle and its last; in full, every half second of it.
    std::vector<int> moments{closing.lastMove + 1, (closing.lastMove + closing.change) / 2, closing.change - 1};
    if (RunsInFull()) {
        moments.clear();
        for (int frame = closing.lastMove + 1; frame < closing.change; frame += 30) moments.push_back(frame);
    }
    for (const int moment : moments) {
        SCOPED_TRACE(fmt::format("quit {:.2f} s into the closing", (moment - closing.lastMove) / 60.0));
        const TempDir data;
        const auto driver = Launch(data);
        int frame = 0;
        driver->afterFrame.Add([&] {
            if (++frame == moment) throw Arrived();
        });
        try {
            driver->RunFile(walkthrough());
        } catch (const Arrived&) {
        }
        driver->afterFrame.Clear();
        ASSERT_EQ(frame, moment) << "the walkthrough ended first";
        EXPECT_EQ(Game::LevelName(), level());

        driver->Relaunch();
        driver->RunLine("until level MainMenu; wait 2");
        driver->RunLine("if active Entries/Continue: tap Entries/Continue; until not level MainMenu");
        driver->WaitFor(Game::LoadingObstacle);
        if (Game::LevelName() == "MainMenu") {
            // Only the story's end leaves nothing to continue.
            EXPECT_EQ(closing.next, "Credits") << "nothing to continue";
        } else {
            EXPECT_EQ(Game::LevelName(), closing.next) << "Continue brings back what was won";
        }
    }
}

std::vector<Level> Chapters() {
    std::vector<Level> levels = EnumValues<Level>();
    std::erase_if(levels, [](Level level) { return level <= Level::MainMenu || level >= Level::Credits; });
    return levels;
}

INSTANTIATE_TEST_SUITE_P(, Chapter, testing::ValuesIn(Chapters()),
                         [](const auto& test) { return EnumName(test.param); });

}  // namespace
}  // namespace Faults
