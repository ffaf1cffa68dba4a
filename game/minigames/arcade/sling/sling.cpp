/*
 * Wraps the base game's start and close so that the node is active before the one runs and until
 * the other has returned.
 */
#include "game/minigames/arcade/sling/sling.h"

#include "platform/scene/type.h"

namespace Vesk::MiniGames::Sling {

PLATFORM_TYPE(Sling, Tarnwick::Components::MiniGame);

void Sling::OnFirstFrame() {
    MiniGame::OnFirstFrame();
    node().SetActive(gameOn);
}

void Sling::StartGame() {
    node().SetActive(true);
    MiniGame::StartGame();
}

void Sling::CloseGame() {
    MiniGame::CloseGame();
    node().SetActive(false);
}

}  // namespace Vesk::MiniGames::Sling
