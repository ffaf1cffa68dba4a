/*
 * Feeds configurations to one edition object and checks that the flag node is active exactly when
 * the sheep puzzle is not shown.
 */
#include "game/minigames/board/sheep/sukoban_config.h"

#include <optional>

#include <gtest/gtest.h>

#include "framework/pnc/flags/game_event.h"
#include "tests/support/test_scene.h"

namespace Vesk::MiniGames::GraphGame {
namespace {

TEST(SukobanConfig, AnEditionWithoutTheSheepPuzzleSwitchesOnItsFlagsNode) {
    TestScene scene(R"(
- {name: Flags, GameEventsMan: {}, children: [{name: NoSheep, active: false, GameEvent: {}}]}
- {name: Edition, TornOnEventByConfigForSukoban: {myEvent: NoSheep}}
)");
    scene.Frames();
    auto& edition = scene.Find<TornOnEventByConfigForSukoban>();
    const Node& flag = scene.Get("Flags/NoSheep");
    struct Case {
        std::optional<SukobanConfig> config;
        bool shown, active;
    };
    // The cases run on the same object, so their order matters: the second must undo the first,
    // and the third must switch the flag on again. A missing configuration counts as showing the
    // puzzle.
    for (const Case& row : {Case{SukobanConfig{false}, false, true}, Case{std::nullopt, true, false},
                            Case{SukobanConfig{false}, false, true}, Case{SukobanConfig{true}, true, false}}) {
        edition.SukobanConfigLoaded(row.config);
        EXPECT_EQ(edition.sukobanConfig.showSukoban, row.shown);
        EXPECT_EQ(flag.active(), row.active) << row.config.has_value();
    }
}

}  // namespace
}  // namespace Vesk::MiniGames::GraphGame
