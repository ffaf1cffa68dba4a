/*
 * Runs the maze as a list of levels, one of them active at a time. SetLevel moves the onGameOver
 * subscription and the controls to the new level, and StartGame starts its board and, if need be,
 * its lesson. The end of the board's game is passed on as escaped or caught. Lessons run as one
 * routine shared by all levels, and taught remembers which have been completed.
 */
#include "game/minigames/board/pawn_maze/go_minigame.h"

#include <algorithm>

#include "framework/presentation/clips/clip_ref.h"
#include "framework/presentation/clips/lesson.h"
#include "game/boardgame/controls/game_control.h"
#include "game/boardgame/controls/graph_game_control.h"
#include "game/boardgame/controls/mouse_click_control.h"
#include "game/boardgame/renderers/cell_renderer_base.h"
#include "game/boardgame/scene/game_board.h"
#include "game/boardgame/scene/level_info.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GO {

using namespace GraphGame;

PLATFORM_TYPE(GOMinigame, Tarnwick::Components::MiniGame);

void GOMinigame::Describe(Type<GOMinigame>& type) {
    // The lambda names the StartGame that takes an index, because the bare name would be ambiguous
    // between the two overloads.
    type.Field("levels", &GOMinigame::levels)
        .Field("clickControl", &GOMinigame::clickControl)
        .Field("keyboardControl", &GOMinigame::keyboardControl)
        .Field("winAudioEmitter", &GOMinigame::winAudioEmitter)
        .Field("loseAudioEmitter", &GOMinigame::loseAudioEmitter)
        .Field("restartLevelAudioEmitter", &GOMinigame::restartLevelAudioEmitter)
        .Operation("StartGame", [](GOMinigame& game, int i) { game.StartGame(i); })
        .Operation("SetLevel", &GOMinigame::SetLevel)
        .Operation("ResetDescriptors", &GOMinigame::ResetDescriptors);
}

// Gives the place in levels, so the third entry is 2, and -1 while no level is active.
int GOMinigame::level() const {
    const auto found = std::ranges::find(levels, activeLevel.get());
    return found == levels.end() ? -1 : static_cast<int>(found - levels.begin());
}

void GOMinigame::StartGame() {
    MiniGame::StartGame();
    if (!activeLevel) SetLevel(0);
    activeLevel->gameBoard->StartGame();
    PlayUnlessPlaying(restartLevelAudioEmitter);
    // A level's lesson starts only if it has not been completed and no other lesson is running.
    if (activeLevel->lesson && !taught.contains(activeLevel.get()) && !lesson.running())
        lesson = Start(Teach(activeLevel));
}

void GOMinigame::StartGame(int i) {
    SetLevel(i);
    StartGame();
}

void GOMinigame::SetLevel(int i) {
    // An index out of range throws here, before anything has changed; a negative one converts to a
    // huge size and throws too.
    LevelInfo* next = levels.at(static_cast<std::size_t>(i));
    // Choosing the active level again must stop here, or its controls would be set up anew for no
    // change.
    if (next == activeLevel) return;
    // Unsubscribed while activeLevel still names the old level, so a board left behind no longer
    // reports its end here.
    if (activeLevel) activeLevel->gameBoard->onGameOver.Remove(this, &GOMinigame::OnGameOver);

    activeLevel = next;
    if (clickControl) clickControl->SetLevel(*next);
    if (keyboardControl) keyboardControl->SetLevel(*next);
    next->gameBoard->onGameOver.Add(this, &GOMinigame::OnGameOver);
    BindControls();
}

void GOMinigame::ResetGame() {
    if (gameOn) StartGame();
}

void GOMinigame::OnRestartClick() {
    // Refused while pieces are moving, so a restart cannot cut into a running animation.
    if (activeLevel && activeLevel->gameBoard->isAnimating()) return Log::Info("Cancel Restart");
    MiniGame::OnRestartClick();
}

void GOMinigame::RefreshControls() {
    MiniGame::RefreshControls();
    // Controls can be refreshed before a level is chosen, and BindControls needs one.
    if (activeLevel) BindControls();
}

void GOMinigame::BindControls() {
    for (const auto& controls : inputControls) {
        if (auto* control = dynamic_cast<GraphGameControl*>(controls.get()))
            control->SetGameBoard(activeLevel->gameBoard);
    }
}

void GOMinigame::ResetDescriptors(int index) {
    levels.at(static_cast<std::size_t>(index))->gameBoard->ResetDescriptors();
}

Routine GOMinigame::Teach(Ref<LevelInfo> level) {
    const Ref<GameBoard> board = level->gameBoard;
    const BoardState& start = *board->board->state;
    // Game and step are copied, so the test compares against the moment the lesson began. A lost
    // board, another game id, a changed step or the game being off all count as moved.
    const auto moved = [this, board, game = start.gameId, step = start.step] {
        const BoardState* now = board && board->board ? board->board->state.get() : nullptr;
        return !gameOn || !now || now->gameId != game || now->step != step;
    };
    co_await Tarnwick::ClipRefs::PlayLesson(level->lesson, "lesson", "lesson_again", "lesson_out", moved);
    // Marked only once the lesson has played to its end; one stopped early is shown again at a
    // later start. The level is tested because it may have gone during the wait.
    if (level) taught.insert(level.get());
}

void GOMinigame::OnStopping() {
    if (!lesson.running()) return;
    lesson.Stop();
    // SetLevel leaves a running lesson alone, so it may belong to a level that is no longer
    // active. Hence the lessons of all levels are hidden.
    for (const auto& each : levels) {
        if (each->lesson) each->lesson->Hide();
    }
}

void GOMinigame::OnGameOver() {
    // Read before onGameOver is raised, since a handler may switch to another level and the sound
    // must still match this result.
    const bool won = activeLevel->gameBoard->win();
    onGameOver(won ? kEscaped : kCaught);
    PlayUnlessPlaying(won ? winAudioEmitter : loseAudioEmitter);
}

}  // namespace Vesk::MiniGames::GO
