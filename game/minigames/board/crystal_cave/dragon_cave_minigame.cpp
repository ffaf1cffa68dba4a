/*
 * Plays the cave's levels one after another, with at most one active. SetLevel starts a routine
 * that over several frames clears the old level, shows and starts the new one, and then runs the
 * timeline's enter marker. A finished board runs the advance marker, and NextLevel either starts
 * the level after it or closes the game and sets the win event. A save holds one level index, and
 * loading sets up all levels again before entering that one.
 */
#include "game/minigames/board/crystal_cave/dragon_cave_minigame.h"

#include <algorithm>

#include "framework/pnc/flags/game_event.h"
#include "framework/pnc/timeline/timeline_controller.h"
#include "game/boardgame/controls/graph_game_control.h"
#include "game/boardgame/controls/mouse_click_control.h"
#include "game/minigames/board/crystal_cave/dragon_game_board.h"
#include "game/minigames/board/crystal_cave/dragon_level_info.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::DragonCave {

PLATFORM_TYPE(DragonCaveMinigame, Tarnwick::Components::MiniGame);

void DragonCaveMinigame::Describe(Type<DragonCaveMinigame>& type) {
    type.Field("levels", &DragonCaveMinigame::levels)
        .Field("timelineController", &DragonCaveMinigame::timelineController)
        .Field("winGameEvent", &DragonCaveMinigame::winGameEvent)
        .Field("levelEnterMarker", &DragonCaveMinigame::levelEnterMarker)
        .Field("advanceMarker", &DragonCaveMinigame::advanceMarker)
        .Field("winGameMarker", &DragonCaveMinigame::winGameMarker)
        .Operation("SetLevel", &DragonCaveMinigame::SetLevel)
        .Operation("NextLevel", &DragonCaveMinigame::NextLevel)
        .Operation("RenderRays", &DragonCaveMinigame::RenderRays)
        .Operation("ResetDescriptors", &DragonCaveMinigame::ResetDescriptors);
}

int DragonCaveMinigame::level() const {
    const auto found = std::ranges::find(levels, activeLevel.get(), &Ref<DragonLevelInfo>::get);
    return found == levels.end() ? -1 : static_cast<int>(found - levels.begin());
}

// A negative index becomes a huge size_t, so at() throws for it just as for an index past the end.
DragonLevelInfo& DragonCaveMinigame::LevelAt(int i) const {
    return *levels.at(static_cast<std::size_t>(i));
}

std::vector<std::string> DragonCaveMinigame::timelineMarkers() const {
    return timelineController->markerNames();
}

// The game

void DragonCaveMinigame::StartGame() {
    MiniGame::StartGame();
    // When StartGame(i) calls this, its switch is still waiting for a frame and no level is active
    // yet. SetLevel(0) then returns at once because a switch is running, so level i is kept.
    if (!activeLevel) SetLevel(0);
}

void DragonCaveMinigame::StartGame(int i) {
    // A restored level holds over one that the host has begun to switch in.
    levelSwitch.Stop();
    // With no switch running and no level active, SetLevel below cannot turn the request down,
    // even for the level that was being played.
    ClearLevel();
    for (DragonLevelInfo* info : levels) info->Init();
    SetLevel(i);
    StartGame();
}

void DragonCaveMinigame::ResetGame() {
    if (gameOn) StartGame();  // The host also resets a game that it has closed.
}

void DragonCaveMinigame::OnRestartClick() {
    MiniGame::OnRestartClick();
    if (activeLevel && activeLevel->board().gameOn) activeLevel->RestartLevel();
}

void DragonCaveMinigame::RefreshControls() {
    MiniGame::RefreshControls();
    if (gameOn && activeLevel) HandBoardToControls();
}

void DragonCaveMinigame::HandBoardToControls() {
    for (const auto& controls : inputControls) {
        // Controls of other kinds have no board to take and are passed over.
        if (auto* control = dynamic_cast<GraphGame::GraphGameControl*>(controls.get()))
            control->SetGameBoard(activeLevel->gameBoard);
    }
    for (auto* tap : node().FindAllBelow<GraphGame::MouseClickControl>()) tap->SetLevel(*activeLevel);
}

// Its levels

void DragonCaveMinigame::SetLevel(int i) {
    // A request during a switch is dropped, not queued, and asking for the active level does not
    // restart it.
    if (loadingLevel() || &LevelAt(i) == activeLevel.get()) return;
    comingLevel = i;
    levelSwitch = Start(SwitchLevel(i));
}

Routine DragonCaveMinigame::SwitchLevel(int i) {
    // ClearLevel comes a frame after the request, and from then until activeLevel is set level()
    // gives -1.
    co_await NextFrame();
    ClearLevel();
    co_await NextFrame();
    activeLevel = &LevelAt(i);
    activeLevel->LoadBG(true);
    co_await NextFrame();
    DragonGameBoard& board = activeLevel->board();
    // Subscribed before the board starts, so that no end of the game is missed.
    board.onGameOver.AddOnce(this, &DragonCaveMinigame::OnGameOver);
    board.UpdateDescriptors();
    board.StartGame();
    activeLevel->StartLevel();
    co_await NextFrame();
    HandBoardToControls();
    timelineController->Run(levelEnterMarker);
}

void DragonCaveMinigame::ClearLevel() {
    if (!activeLevel) return;
    // A board left before its end still holds the subscription from SwitchLevel. Entering the
    // level again would otherwise add a second one.
    activeLevel->board().onGameOver.RemoveAll(this);
    activeLevel->LoadBG(false);
    activeLevel = nullptr;
}

void DragonCaveMinigame::RenderRays() {
    if (activeLevel) activeLevel->board().RenderRays();
}

void DragonCaveMinigame::ResetDescriptors(int i) {
    LevelAt(i).board().ResetDescriptors();
}

void DragonCaveMinigame::OnGameOver() {
    timelineController->Run(advanceMarker);
}

void DragonCaveMinigame::NextLevel() {
    // The timeline may call this early, or while a switch has left no level active; both do
    // nothing.
    if (!activeLevel || !activeLevel->board().win()) return;
    // With three levels, index 1 leads on since 2 < 3, while index 2 fails the test and ends the
    // game.
    if (level() + 1 < std::ssize(levels)) return StartGame(level() + 1);
    CloseGame();
    winGameEvent->SetOn();
    timelineController->Run(winGameMarker);
}

// Saving

Json DragonCaveMinigame::ToDict() const {
    // During a switch level() is still the old index or -1, so the level being entered is saved
    // instead.
    const int saved = loadingLevel() ? comingLevel : level();
    return Json::Map({{"gameOn", Json(gameOn).ToText()}, {"level", std::to_string(saved)}});
}

void DragonCaveMinigame::FromDict(const Json& record) {
    if (!record.At("gameOn").AsBool()) return;
    const int saved = record.At("level").AsInt();
    // An index of -1, or one past a list that has since become shorter, falls back to the first
    // level.
    StartGame(saved >= 0 && saved < std::ssize(levels) ? saved : 0);
}

}  // namespace Vesk::MiniGames::DragonCave
