/*
 * Runs a round on the first level. StartGame shows the canvas and cameras, subscribes Next to the
 * level's onComplete, hides the system pointer and starts the clock. When the level completes,
 * Next calls Win, which reports the result and brings the pointer back. CloseGame hides the canvas
 * and cameras again.
 */
#include "game/minigames/assembly/robot/ikea_minigame.h"

#include "framework/input/action_command.h"
#include "game/minigames/assembly/robot/ikea_book_controller.h"
#include "game/minigames/assembly/robot/ikea_level.h"
#include "game/minigames/assembly/robot/optional_scenery.h"
#include "platform/render/cursor.h"
#include "platform/scene/type.h"
#include "platform/ui/canvas.h"

namespace Vesk::MiniGames::Ikea {

PLATFORM_TYPE(IkeaMinigame, Tarnwick::Components::MiniGame);

void IkeaMinigame::Describe(Type<IkeaMinigame>& type) {
    type.Field("levels", &IkeaMinigame::levels)
        .Field("canvas", &IkeaMinigame::canvas)
        .Field("bookHint", &IkeaMinigame::bookHint)
        .Field("cameras", &IkeaMinigame::cameras)
        .Operation("ShowBookHint", &IkeaMinigame::ShowBookHint);
}

IkeaLevel* IkeaMinigame::activeLevel() const {
    return levels.empty() ? nullptr : levels.front().get();
}

// False without a level; a level that exists must have its bookController set.
bool IkeaMinigame::bookIsOpen() const {
    return activeLevel() && activeLevel()->bookController->gameOn;
}

void IkeaMinigame::StartGame() {
    MiniGame::StartGame();
    Show(true);
    if (IkeaLevel* level = activeLevel()) level->onComplete.AddOnce(this, &IkeaMinigame::Next);
    Cursor::setVisible(false);
    startTime = Time::Moment::Now();
}

void IkeaMinigame::CloseGame() {
    MiniGame::CloseGame();
    Show(false);
}

void IkeaMinigame::Show(bool show) {
    canvas->node().SetActive(show);
    for (Node* camera : cameras) camera->SetActive(show);
}

// The subscription is off while Win runs, so a completion raised from inside onGameOver does not
// enter here again. It is put back afterwards.
void IkeaMinigame::Next(IkeaLevel* level) {
    level->onComplete.Remove(this, &IkeaMinigame::Next);
    Win();
    level->onComplete.AddOnce(this, &IkeaMinigame::Next);
}

void IkeaMinigame::Win() {
    Log::Info("Win");
    onGameOver(0);
    Cursor::setVisible(true);
}

void IkeaMinigame::ShowBookHint(bool show) {
    ShowIfSet(bookHint, show);
}

// With the book open the answer is NONE even though the game is on, so hiding stops for as long as
// the book is read.
Controls::ActionCommand IkeaMinigame::getCursorCommand() const {
    // The puzzle draws a pointer of its own.
    return gameOn && !bookIsOpen() ? Controls::ActionCommand::HIDDEN : Controls::ActionCommand::NONE;
}

}  // namespace Vesk::MiniGames::Ikea
