// Plain movements of one device. They wait for nothing, so a script can time them.

#include "tests/drive/core/driver.h"
#include "tests/drive/core/target.h"

namespace Drive {
namespace {

void Pointer(Driver& driver, Words& words) {
    Hands& hands = driver.hands;
    // Letting go needs no target, so it is dealt with before anything is looked up.
    if (words.Take("up")) return hands.PointerUp();
    hands.Wake();
    if (words.Take("down")) {
        const Aim aim = Target(words.Word()).WaitUntilShown(driver);
        return hands.PointerDown(aim.point, aim.node);
    }
    if (!words.Take("move")) throw Failure("the pointer goes down or up, or moves");
    const Vec2 goal = Target(words.Word()).WaitUntilShown(driver, hands.pressedNode()).point;
    // Without SECS the move takes no time: the pointer jumps.
    hands.PointerMove(goal, words.Number(0));
}

void Press(Driver& driver, Words& words) {
    const std::string action = words.Word();
    driver.hands.Wake();
    // "down" leaves the action held after the command returns, so the script must send "up"
    // itself. Otherwise the press lasts the given seconds, or those of a tap.
    if (words.Take("down")) return driver.hands.SetAction(action, true);
    if (words.Take("up")) return driver.hands.SetAction(action, false);
    driver.hands.Press(action, words.Number(Hands::kTapSeconds));
}

void Stick(Driver& driver, Words& words) {
    // X is read in a statement of its own because C++ does not fix the order in which arguments
    // are evaluated; two reads in one call could swap X and Y.
    const float x = words.Number();
    const Vec2 value(x, words.Number());
    driver.hands.Wake();
    // Without SECS the stick stays where it is put until something else moves it.
    if (words.empty()) return driver.hands.SetStick(value);
    driver.hands.Push(value, words.Number());
}

void Step(Driver& driver, Words& words) {
    driver.hands.Wake();
    do {
        const std::string way = words.Word();
        // "left" gives (-1, 0) and "up" gives (0, 1). An unknown word gives (0, 0), which the next
        // line turns into a failure.
        const Vec2 push(int{way == "right"} - int{way == "left"}, int{way == "up"} - int{way == "down"});
        if (push == Vec2()) throw Failure("'{}' is no direction", way);
        // Asked again before each step, since the step before may have made the game busy.
        driver.WaitFor(BusyReason);
        driver.hands.Push(push);
    } while (!words.empty());
}

void PressKey(Driver& driver, Words& words) {
    const auto key = words.Named<Key>();
    driver.hands.PressKey(key, words.Number(Hands::kTapSeconds));
}

void PressButton(Driver& driver, Words& words) {
    const auto button = words.Named<PadButton>();
    driver.hands.PressButton(button, words.Number(Hands::kTapSeconds));
}

void Flood(Driver& driver, Words& words) {
    if (words.Take("key")) {
        const auto key = words.Named<Key>();
        // Read ahead of the call for the same reason as X in Stick: count and seconds must not
        // change places.
        const int count = static_cast<int>(words.Number());
        return driver.hands.Flood(key, count, words.Number());
    }
    driver.hands.Wake();
    const Vec2 point = Target(words.Word()).WaitUntilShown(driver).point;
    const int count = static_cast<int>(words.Number());
    driver.hands.Flood(point, count, words.Number());
}

void TypeText(Driver& driver, Words& words) {
    SimulatedInput::TypeText(words.Word());
    driver.Frames();
}

DRIVE_COMMAND("pointer down TARGET | move TARGET [SECS] | up", Pointer);
DRIVE_COMMAND("press ACTION [SECS|down|up]", Press);
DRIVE_COMMAND("stick X Y [SECS]", Stick);
DRIVE_COMMAND("step left|right|up|down...", Step);
DRIVE_COMMAND("key KEY [SECS]", PressKey);
DRIVE_COMMAND("button PADBUTTON [SECS]", PressButton);
DRIVE_COMMAND("type TEXT", TypeText);
DRIVE_COMMAND("flood TARGET|key KEY COUNT SECS", Flood);

}  // namespace
}  // namespace Drive
