/*
 * Carries jellyfish to their slots by drag or by pad, and lets a script ask how many slots are
 * filled. Even pointer play goes through the game's pad control, because that leads to the active
 * net. `Carry` waits before each pair of names until the net is laid out and at rest, and only
 * then looks the names up in it.
 */
#include "game/minigames/assembly/jellyfish/jellyfish_gamepad_control.h"
#include "game/minigames/assembly/jellyfish/jellyfish_minigame.h"
#include "platform/scene/scenes.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/hits.h"
#include "tests/drive/core/registry.h"
#include "tests/drive/core/target.h"
#include "tests/drive/steering/stepping.h"

namespace Drive {
namespace {

using namespace Vesk::MiniGames::Jellyfish;

constexpr double kDragSeconds = 0.3;

// A game that is found but not on gives null too, so callers treat it like no game.
JellyfishGamepadControl* PadOfRunningGame() {
    const auto* game = Scenes::Find<JellyfishMinigame>();
    return game && game->gameOn ? game->gamepadControl.get() : nullptr;
}

std::string NetIsBusy() {
    const JellyfishGamepadControl* pad = PadOfRunningGame();
    if (!pad) return "";
    const JellyfishLevel* net = pad->activeLevel();
    if (!net || !net->levelActive) return "no net is laid out";
    // A dragged jellyfish is out of place as well, but it follows the hand and would never settle
    // by itself, so it does not count.
    const auto swims = [](const auto& piece) { return piece->state != Jellyfish::State::Drag && !piece->inPlace(); };
    return std::ranges::any_of(net->jellyfishes, swims) ? "the jellyfish are swimming" : "";
}

template <class Piece>
Piece& Named(const std::vector<Ref<Piece>>& pieces, const std::string& name) {
    const auto found = std::ranges::find_if(pieces, [&](const auto& piece) { return piece->name() == name; });
    if (found == pieces.end()) throw Failure("this net has no {}", name);
    return **found;
}

void CarryByPointer(Driver& driver, const Jellyfish& jellyfish, const JellyfishSlot& slot) {
    const Vec2 start = OnScreen(jellyfish.node().position(), 0).value();
    WaitToReach(driver, jellyfish.node(), start);
    driver.hands.PointerDown(start, &jellyfish.node());
    // Taken only now, after the grab, so the drag aims at where the slot is at this moment.
    const Vec2 end = OnScreen(slot.node().position(), 0).value();
    driver.hands.PointerMove(end, kDragSeconds);
    WaitToDrop(driver, slot.node(), end);
    driver.hands.PointerUp();
}

void CarryByPad(Driver& driver, JellyfishGamepadControl& pad, const Jellyfish& jellyfish, const JellyfishSlot& slot) {
    const auto selected = [&] { return pad.selectedJellyfish.get(); };
    // Asks the pad control which jellyfish a push would reach, so the steps follow the game's own
    // order.
    const auto neighbour = [&](Jellyfish& from, Vec2 push) { return pad.NextJellyfish(from, push); };
    const auto isWanted = [&](Jellyfish& reached) { return &reached == &jellyfish; };
    if (!StepTo(driver, selected, neighbour, isWanted)) throw Failure("the pad cannot select {}", jellyfish.name());
    driver.hands.Press("USE");
    const double deadline = driver.now() + driver.timeLimit;
    while (pad.selectedSlot() != &slot) {
        if (driver.now() > deadline) throw Failure("{} does not get to {}", jellyfish.name(), slot.name());
        // Aimed afresh each frame from where the jellyfish is now, until the pad itself names the
        // wanted slot.
        driver.hands.SetStick(Normalized(Vec2(slot.node().position() - jellyfish.node().position())));
        driver.Frames();
    }
    // The stick is centred first, so that no push is still in force when USE lets the jellyfish
    // go.
    driver.hands.SetStick({});
    driver.hands.Press("USE");
}

/// Carries each jellyfish to the slot whose name follows its own.
void Carry(Driver& driver, Words& words) {
    driver.hands.Wake();
    // Names are read in pairs: "carry A B C D" takes A to B, waits for the net to rest, then takes
    // C to D.
    do {
        driver.WaitFor([] { return PadOfRunningGame() ? NetIsBusy() : "the jellyfish game is not on"; });
        JellyfishGamepadControl& pad = *PadOfRunningGame();
        const Jellyfish& jellyfish = Named(pad.activeLevel()->jellyfishes, words.Word());
        const JellyfishSlot& slot = Named(pad.activeLevel()->jellyfishSlots, words.Word());
        driver.hands.usePointer() ? CarryByPointer(driver, jellyfish, slot) : CarryByPad(driver, pad, jellyfish, slot);
    } while (!words.empty());
}

DRIVE_BUSY_CHECK(NetIsBusy);
DRIVE_COMMAND("carry JELLYFISH SLOT...", Carry);

/// Holds while so many jellyfish are in the slots of the running net.
Test Netted(Driver&, Words& words) {
    const auto count = static_cast<std::ptrdiff_t>(words.Number());
    return [count] {
        const JellyfishGamepadControl* pad = PadOfRunningGame();
        const JellyfishLevel* net = pad ? pad->activeLevel() : nullptr;
        // Without a net this is false even for 0, and the count must match exactly: three filled
        // slots do not satisfy "netted 2".
        return net && std::ranges::count_if(net->jellyfishSlots, [](const auto& slot) {
                          return slot->currentJellyfish != nullptr;
                      }) == count;
    };
}
DRIVE_CONDITION("netted N", Netted);

}  // namespace

}  // namespace Drive
