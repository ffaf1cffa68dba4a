// Flying the dragon.

#include "game/minigames/arcade/actors/controllable_dragon.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/game_state.h"
#include "tests/drive/core/hits.h"
#include "tests/drive/core/target.h"

namespace Drive {
namespace {

constexpr float kLeeway = 40;  // a flap overshoots, so it starts this far below the goal
constexpr float kTopOfSky = 340;
constexpr float kBelowTheTop = 20;

/// Keeps the dragon level with the nearest of the named nodes that is still ahead, until the condition holds.
void Fly(Driver& driver, Words& words) {
    const Target goals(words.Word());
    if (!words.Take("until")) throw Failure("expected 'until'");
    const Test done = ReadCondition(driver, words);
    const Ref dragon = Scenes::Find<Vesk::Controllables::ControllableDragon>();
    Hands& hands = driver.hands;
    hands.Wake();
    driver.WaitFor(Game::PlayObstacle);

    bool climbing = false;
    const auto climb = [&](bool wanted) {
        if (wanted == climbing) return;
        climbing = wanted;
        if (!hands.usePointer()) return hands.SetStick({0, wanted ? 1 : 0});
        if (!wanted) return hands.PointerUp();
        // A wide screen shows less of the sky, so the finger goes no higher than the top of the view.
        const float top = Camera::main()->ViewportToWorldPoint({0.5f, 1, 0}).y - kBelowTheTop;
        const Vec2 sky = OnScreen({dragon->position().x, std::min(kTopOfSky, top), 0}).value();
        WaitForPlayfield(driver, sky);
        hands.PointerDown(sky);
    };
    driver.Until("the flight to end", [&] {
        if (done()) return true;
        std::optional<Vec3> next;
        for (const Node* goal : goals.Matches()) {
            const Vec3 way = goal->position() - dragon->position();
            if (goal->activeInHierarchy() && way.x > 0 && (!next || way.x < next->x)) next = way;
        }
        climb(next && next->y > kLeeway);
        return false;
    });
    climb(false);
}
DRIVE_COMMAND("fly TARGET until CONDITION", Fly);

/// Holds while the dragon's middle is on the screen, as after a restore it must be where it flew.
Test DragonInSight(Driver&, Words&) {
    return [] {
        const auto* dragon = Scenes::Find<Vesk::Controllables::ControllableDragon>();
        return dragon && dragon->node().activeInHierarchy() && OnScreen(dragon->position()).has_value();
    };
}
DRIVE_CONDITION("dragon-in-sight", DragonInSight);

}  // namespace
}  // namespace Drive
