// What a player does to a thing on the screen. Each has its counterpart on the pad.

#include "framework/pnc/inventory/inventory_item.h"
#include "framework/pnc/states/timeline_state.h"
#include "framework/scene/controllables/controllable.h"
#include "platform/render/screen.h"
#include "tests/drive/commands/bag.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/hits.h"
#include "tests/drive/steering/zones.h"

namespace Drive {
namespace {

constexpr float kDragSeconds = 0.4f;
constexpr float kSwipeSeconds = 0.15f;
constexpr float kSwipeLength = 0.25f;  // of the screen's height

void Tap(Driver& driver, Words& words) {
    // At least one target is needed. Each further one is a full tap with its own BeginToAct, not
    // part of one gesture.
    do {
        const Target target(words.Word());
        driver.BeginToAct(target.text());
        Activate(driver, target, Hands::kTapSeconds);
    } while (!words.empty());
}

void Hold(Driver& driver, Words& words) {
    const Target target(words.Word());
    driver.BeginToAct();
    Activate(driver, target, words.Number());
}

void Select(Driver& driver, Words& words) {
    driver.BeginToAct();
    const Target target(words.Word());
    if (driver.hands.usePointer()) {
        // The pointer only goes to the target and presses nothing; without a pointer the target is
        // steered to instead.
        driver.hands.PointerMove(target.WaitUntilReady(driver).point);
    } else {
        target.Steer(driver);
    }
}

void Drag(Driver& driver, Words& words) {
    const Target from(words.Word());
    const Target to(words.Word());
    driver.BeginToAct(to.text());
    const float seconds = words.Number(kDragSeconds);
    Hands& hands = driver.hands;
    hands.Wake();
    // The level must be loaded before the item is looked up below.
    driver.WaitFor(Game::LoadingObstacle);

    const auto* item = Game::FindItem(from.text());
    // The first word may name an item or a node. An item is used from the bag, and SECS then has
    // no effect; while a mini-game runs the word is always taken for a node on the screen.
    if (item && !Game::RunningMiniGame()) {
        UseItem(driver, *item, to);
    } else if (hands.usePointer()) {
        const Aim start = from.WaitUntilReady(driver);
        hands.PointerDown(start.point, start.node);
        driver.Wait(Hands::kTapSeconds);
        // The destination is looked up after the press, so the aim is right even if picking the
        // thing up has moved the scene.
        const Aim end = to.WaitUntilShown(driver, start.node);
        hands.PointerMove(end.point, seconds);
        driver.Wait(Hands::kTapSeconds);
        // Letting go before this wait is over would drop the thing too early.
        WaitToDrop(driver, end);
        hands.PointerUp();
    } else {
        // With no pointer a drag becomes two presses: one on the thing, one on the place it goes
        // to.
        Activate(driver, from, Hands::kTapSeconds);
        Activate(driver, to, Hands::kTapSeconds);
    }
}

// Gives the swipe as a fraction of the screen's height, with up as positive y. A DX,DY pair is in
// the same unit.
Vec2 ReadSwipe(Words& words) {
    if (words.Take("left")) return {-kSwipeLength, 0};
    if (words.Take("right")) return {kSwipeLength, 0};
    if (words.Take("up")) return {0, kSwipeLength};
    if (words.Take("down")) return {0, -kSwipeLength};
    return ParsePair(words.Word());
}

void Swipe(Driver& driver, Words& words) {
    const Target target(words.Word());
    driver.BeginToAct();
    // Both axes are scaled by the height, so a swipe is equally long in every direction. At a
    // height of 1080, "left" is 0.25 * 1080 = 270 to the left.
    const Vec2 way = ReadSwipe(words) * Screen::size().y;
    const float seconds = words.Number(kSwipeSeconds);
    // Without a pointer a swipe is a plain press; the direction and seconds are still read, but
    // not used.
    if (!driver.hands.usePointer()) return Activate(driver, target, Hands::kTapSeconds);

    const Vec2 start = target.WaitUntilReady(driver).point;
    driver.hands.PointerDown(start);
    driver.hands.PointerMove(start + way, seconds);
    // Released straight after the movement, without the pauses that Drag makes.
    driver.hands.PointerUp();
}

void Walk(Driver& driver, Words& words) {
    driver.BeginToAct();
    const Target target(words.Word());
    driver.hands.Wake();
    driver.WaitFor(Game::PlayObstacle);
    Ref<PnC::States::TimelineState> state;
    for (auto* active : Game::ActiveStates()) {
        // The first active state that allows walking is taken; later ones are passed over.
        if (!state && active->freewalkControllable) state = active;
    }
    if (!state) throw Failure("no active state lets the player walk");

    // Taken once: if the target moves afterwards, the walk does not follow it.
    const Vec3 goal = target.WorldPoint();
    if (!driver.hands.usePointer()) {
        WalkByStick(driver, state, goal, [] { return false; });
    } else if (const auto point = OnScreen(goal)) {
        // Waits until a tap at this point would reach the ground. Tapping earlier would press
        // whatever covers it instead of starting a walk.
        driver.WaitFor([&] {
            const std::string miss = GroundMiss(*point);
            return miss.empty()
                       ? ""
                       : fmt::format("the ground at {} is covered: a tap there would hit {}", target.text(), miss);
        });
        driver.hands.Tap(*point);
        // The state may go away during the walk, and that ends the wait as well.
        driver.Until("the walk to end", [&] { return !state || !state->freewalkControllable->autowalk(); });
    } else {
        throw Failure("{} is off the screen", target.text());
    }
}

DRIVE_COMMAND("tap TARGET...", Tap);
DRIVE_COMMAND("hold TARGET SECS", Hold);
DRIVE_COMMAND("select TARGET", Select);
DRIVE_COMMAND("drag TARGET|ITEM TARGET [SECS]", Drag);
DRIVE_COMMAND("swipe TARGET left|right|up|down|DX,DY [SECS]", Swipe);
DRIVE_COMMAND("walk TARGET", Walk);

}  // namespace
}  // namespace Drive
