// When the frogs and the animal calls would ignore a move.

#include "game/minigames/assembly/frogs/draggable_frog.h"
#include "game/minigames/assembly/frogs/frogs_minigame.h"
#include "game/minigames/logic/animal_calls/animal_calls_minigame.h"
#include "platform/scene/scenes.h"
#include "tests/drive/core/registry.h"

namespace Drive {
namespace {

using namespace Vesk::MiniGames;

// One animating frog is enough, and so is the Animating state of the game while each frog is
// still. A game that is absent or not on never holds the script back.
std::string AFrogIsHopping() {
    const auto* game = Scenes::Find<Frogs::FrogsMinigame>();
    if (!game || !game->gameOn) return "";
    const bool hopping = std::ranges::any_of(game->frogs, [](const auto& frog) { return frog->animating; });
    return hopping || game->state == Frogs::FrogsMinigame::State::Animating ? "a frog is hopping" : "";
}

// Goes by canOrder: the boy counts as calling for as long as it is inactive while the game is on.
std::string TheBoyIsCalling() {
    const auto* game = Scenes::Find<AnimalCalls::AnimalCallsMinigame>();
    return game && game->gameOn && !game->canOrder->active() ? "the boy is calling" : "";
}

DRIVE_BUSY_CHECK(AFrogIsHopping);
DRIVE_BUSY_CHECK(TheBoyIsCalling);

}  // namespace
}  // namespace Drive
