// Keeps a script from choosing a key while the chicken is at another.

#include "game/minigames/logic/keypads/prison/prison_minigame.h"
#include "game/minigames/logic/keypads/prison/renderer_chicken.h"
#include "platform/scene/scenes.h"
#include "tests/drive/core/registry.h"

namespace Drive {
namespace {

std::string ChickenIsPecking() {
    const auto* keypad = Scenes::Find<Vesk::MiniGames::Prison::PrisonMinigame>();
    return keypad && keypad->gameOn && !keypad->rendererChicken->canBePress ? "the chicken is pecking" : "";
}
DRIVE_BUSY_CHECK(ChickenIsPecking);

}  // namespace
}  // namespace Drive
