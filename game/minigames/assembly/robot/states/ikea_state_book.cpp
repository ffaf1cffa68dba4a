/*
 * Gives the screen to the instruction book and takes it back afterwards. Entry opens the book and
 * disables the puzzle's canvas; when the book reports that it has closed, the canvas and the input
 * layer are restored and play goes on, at the wiring if the circuit box is open. Leaving the state
 * any other way closes the book from here.
 */
#include "game/minigames/assembly/robot/states/ikea_state_book.h"

#include "framework/input/input_layer_manager.h"
#include "game/minigames/assembly/robot/ikea_book_controller.h"
#include "game/minigames/assembly/robot/ikea_level.h"
#include "game/minigames/assembly/robot/ikea_minigame.h"
#include "game/minigames/assembly/robot/parts/circuit_box.h"
#include "platform/render/cursor.h"
#include "platform/scene/type.h"
#include "platform/ui/canvas.h"

namespace Vesk::MiniGames::Ikea::States {

PLATFORM_TYPE(IkeaStateBook, IkeaState);

IkeaBookController& IkeaStateBook::book() const {
    return *stateMachine->activeLevel->bookController;
}

void IkeaStateBook::EnterState() {
    IkeaState::EnterState();
    if (!isActiveState) return;
    cursorGO().SetActive(false);
    Cursor::setVisible(true);
    book().StartGame();
    book().onClose.AddOnce(this, &IkeaStateBook::OnBookClosed);
    stateMachine->minigame->canvas->setEnabled(false);
}

void IkeaStateBook::OnBookClosed() {
    stateMachine->minigame->canvas->setEnabled(true);
    // The book has removed the layer that it shares with the puzzle.
    Ref(Controls::InputLayerManager::S())->AddLayer(Controls::InputLayer::MiniGame);
    ChangeState(stateMachine->circuit->isOpen() ? State::Wiring : State::Interaction);
}

void IkeaStateBook::UnregisterEvents() {
    IkeaState::UnregisterEvents();
    // The listener goes first, so that closing the book below does not run OnBookClosed and ask
    // for another state in the middle of leaving this one.
    book().onClose.RemoveAll(this);
    if (book().gameOn) book().CloseGame();  // the puzzle was closed under it
}

void IkeaStateBook::ExitState() {
    IkeaState::ExitState();
    Cursor::setVisible(false);
}

}  // namespace Vesk::MiniGames::Ikea::States
