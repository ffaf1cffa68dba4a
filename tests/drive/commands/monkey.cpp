// Seeded random input, to shake out what no walkthrough tries.

#include <array>

#include "platform/physics/collider_base.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/events/ui_events.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/target.h"

namespace Drive {
namespace {

/// USE is listed often, so that the monkey gets somewhere.
constexpr std::array kActions{"USE",       "USE",  "USE",         "USE",          "USE", "BACK",
                              "INVENTORY", "HINT", "TOGGLE_LEFT", "TOGGLE_RIGHT", "MENU"};

template <class Items>
auto AnyOf(Random& random, const Items& items) {
    // The list must not be empty, so callers check that first. An entry listed several times is
    // drawn more often: 5 of the 11 actions are USE.
    return items[static_cast<std::size_t>(random.Range(0, static_cast<int>(items.size())))];
}

/// Mostly brief, sometimes long enough to fill a bulb.
double AnyHold(Random& random) {
    // About one hold in twenty lasts two seconds.
    return random.Value() < 0.05f ? 2 : random.Range(0.f, 0.3f);
}

/// Mostly a control or a piece, sometimes anywhere.
Vec2 AnyPoint(Random& random) {
    std::optional<Vec2> point;
    // One draw decides between the branches: about half controls, three tenths solids, the rest
    // anywhere. If there are no controls, the solids take their share too.
    const float choice = random.Value();
    if (const auto controls = Scenes::FindAll<UiHandler>(); choice < 0.5f && !controls.empty()) {
        point = UiEvents::Get().PointOn(AnyOf(random, controls)->node());
    } else if (const auto solids = Scenes::FindAll<ColliderBase>(); choice < 0.8f && !solids.empty()) {
        const ColliderBase* solid = AnyOf(random, solids);
        point = OnScreen(solid->bounds().center, solid->node().layer());
    }
    // X is drawn on its own because the order of evaluating arguments is not fixed, and a seed
    // should give the same point everywhere. Both draws are made even when a point has been found;
    // that point may also have come out empty, and then this one is used.
    const float x = random.Value();
    return point.value_or(Vec2(x, random.Value()) * Screen::size());
}

void DoAnything(Driver& driver) {
    Hands& hands = driver.hands;
    Random& random = driver.random;
    const bool moves = random.Value() < 0.4f;
    const double seconds = AnyHold(random);
    if (hands.usePointer()) {
        hands.PointerDown(AnyPoint(random));
        // Without a movement the pointer stays where it is, which makes this a hold.
        hands.PointerMove(moves ? AnyPoint(random) : hands.pointerPosition(), seconds);
        hands.PointerUp();
    } else if (moves) {
        hands.Push(Normalized(random.InsideUnitCircle()), seconds);
    } else {
        hands.Press(AnyOf(random, kActions), seconds);
    }
    driver.Wait(random.Range(0.f, 0.3f));
}

void Monkey(Driver& driver, Words& words) {
    driver.hands.Wake();
    // The end is fixed at the start. An action under way is not cut short, so the run may go
    // somewhat beyond FRAMES.
    for (const int end = Time::frameCount() + words.Integer(); Time::frameCount() < end;) DoAnything(driver);
}

DRIVE_COMMAND("monkey FRAMES", Monkey);

}  // namespace
}  // namespace Drive
