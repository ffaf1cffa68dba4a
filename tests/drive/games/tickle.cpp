#include "game/minigames/arcade/tickle_meter/tickle_meter.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/game_state.h"
#include "tests/drive/core/hits.h"
#include "tests/drive/core/target.h"

namespace Drive {

namespace {

/// Taps whenever the meter has sunk below the middle of its band, until the game is won.
void Tickle(Driver& driver, Words&) {
    const Ref meter = dynamic_cast<Vesk::MiniGames::TickleMeter::TickleMeter*>(Game::RunningMiniGame());
    if (!meter) throw Failure("nobody is being tickled");
    driver.hands.Wake();
    driver.Until("the tickling to end", [&] {
        if (!meter->gameActive) return true;
        if (meter->value >= meter->desiredValue) return false;
        if (driver.hands.usePointer()) {
            const Vec2 point = Target("screen").Locate().point;
            WaitForPlayfield(driver, point);
            driver.hands.Tap(point);
        } else {
            driver.hands.Press("USE");
        }
        return false;
    });
}

DRIVE_COMMAND("tickle", Tickle);

}  // namespace

}  // namespace Drive
