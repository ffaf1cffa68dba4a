// The run itself: levels, time, other scripts and devices.

#include "framework/core/loading/scene_loader.h"
#include "platform/scene/scenes.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/game_state.h"

namespace Drive {
namespace {

/// The one command that calls into the game.
void Chapter(Driver& driver, Words& words) {
    const auto level = words.Named<Settings::Level>();
    // The level's name is compared only after loading, when it can be relied on.
    driver.WaitFor(Game::LoadingObstacle);
    // Being there already is a success, so a script may name the chapter that play has just led
    // to.
    if (Game::LevelName() == EnumName(level)) return;

    // After `no-shortcuts` the command no longer loads anything and becomes a check that play got
    // here by itself.
    if (!driver.shortcutsAllowed) throw Failure("play has not led to {}", EnumName(level));
    auto* loader = Scenes::Find<Utils::SceneLoader>();
    if (!loader) throw Failure("the game has no scene loader");
    loader->Load(level, false);
    // Load does not wait for the level. The new name is awaited first, then the end of loading;
    // the second wait alone could pass before loading had begun.
    driver.Until("the level", [&] { return Game::LevelName() == EnumName(level); });
    driver.WaitFor(Game::LoadingObstacle);
    driver.hands.Wake();
}

void NoShortcuts(Driver& driver, Words& /*words*/) {
    driver.shortcutsAllowed = false;
}

void Wait(Driver& driver, Words& words) {
    driver.Wait(words.Number());
}

void Limit(Driver& driver, Words& words) {
    // Holds for the commands that follow, until another `limit`.
    driver.timeLimit = words.Number();
}

void Include(Driver& driver, Words& words) {
    driver.RunFile(words.Word());
}

void Relaunch(Driver& driver, Words& /*words*/) {
    driver.Relaunch();
}

void SwitchDevice(Driver& driver, Words& words) {
    driver.hands.SwitchTo(ParseDevice(words.Word()));
}

void Unplug(Driver& driver, Words& /*words*/) {
    driver.hands.Unplug();
}

DRIVE_COMMAND("chapter LEVEL", Chapter);
DRIVE_COMMAND("no-shortcuts", NoShortcuts);
DRIVE_COMMAND("wait SECS", Wait);
DRIVE_COMMAND("limit SECS", Limit);
DRIVE_COMMAND("include FILE", Include);
DRIVE_COMMAND("relaunch", Relaunch);
DRIVE_COMMAND("device touch|mouse|pad|keyboard", SwitchDevice);
DRIVE_COMMAND("unplug", Unplug);

}  // namespace
}  // namespace Drive
