/*
 * Steps one button through its symbols and shows the matching picture. The symbol picks the entry,
 * and the state picks one of three tables: resting, pressed or lit. A click changes value at once
 * and reports it through onValueChange, while ShowPress holds the old symbol's pressed picture for
 * pressTime. LightUp sets TheGameHasWon, after which clicks are ignored and the lit table is used.
 */
#include "game/minigames/logic/direction_row/dragon_button.h"

#include <array>

#include "platform/render/sprite.h"
#include "platform/scene/type.h"
#include "platform/ui/widgets/button.h"

namespace Vesk::MiniGames::DragonButtons {
namespace {

using Pictures = std::array<DragonButton::Picture DragonButton::*, 5>;

// In the order of the symbols.
constexpr Pictures kResting{&DragonButton::_xSpriteOff, &DragonButton::_upSpriteOff, &DragonButton::_downSpriteOff,
                            &DragonButton::_leftSpriteOff, &DragonButton::_rightSpriteOff};
// Entries are pointers to members, so one table serves every button, and each button applies it to
// its own pictures.
constexpr Pictures kPressed{&DragonButton::_xSpriteOnClik, &DragonButton::_upSpriteOnClik,
                            &DragonButton::_downSpriteOnClik, &DragonButton::_leftSpriteOnClik,
                            &DragonButton::_rightSpriteOnClik};
constexpr Pictures kLit{&DragonButton::_xSpriteOn, &DragonButton::_upSpriteOn, &DragonButton::_downSpriteOn,
                        &DragonButton::_leftSpriteOn, &DragonButton::_rightSpriteOn};

// The tables and the cycle rely on the symbols counting up from 0 in the order X, Up, Down, Left,
// Right. A symbol that is added or moved needs the same change in all three tables.
std::size_t IndexOf(DragonButton::States symbol) {
    return static_cast<std::size_t>(symbol);
}

}  // namespace

PLATFORM_TYPE(DragonButton, Component);

void DragonButton::Describe(Type<DragonButton>& type) {
    type.Field("value", &DragonButton::value)
        .Field("pressTime", &DragonButton::pressTime)
        .Field("clickAudio", &DragonButton::clickAudio)
        .Field("spriteHolder", &DragonButton::spriteHolder)
        .Field("_xSpriteOff", &DragonButton::_xSpriteOff)
        .Field("_upSpriteOff", &DragonButton::_upSpriteOff)
        .Field("_downSpriteOff", &DragonButton::_downSpriteOff)
        .Field("_leftSpriteOff", &DragonButton::_leftSpriteOff)
        .Field("_rightSpriteOff", &DragonButton::_rightSpriteOff)
        .Field("_xSpriteOnClik", &DragonButton::_xSpriteOnClik)
        .Field("_upSpriteOnClik", &DragonButton::_upSpriteOnClik)
        .Field("_downSpriteOnClik", &DragonButton::_downSpriteOnClik)
        .Field("_leftSpriteOnClik", &DragonButton::_leftSpriteOnClik)
        .Field("_rightSpriteOnClik", &DragonButton::_rightSpriteOnClik)
        .Field("_xSpriteOn", &DragonButton::_xSpriteOn)
        .Field("_upSpriteOn", &DragonButton::_upSpriteOn)
        .Field("_downSpriteOn", &DragonButton::_downSpriteOn)
        .Field("_leftSpriteOn", &DragonButton::_leftSpriteOn)
        .Field("_rightSpriteOn", &DragonButton::_rightSpriteOn);
}

void DragonButton::OnCreate() {
    imageObject = spriteHolder->Get<Image>();
    // Inactive nodes are searched too, because Select switches the highlight's node off. The
    // highlight and the Button may both be missing.
    selector = node().FindBelow<Tarnwick::UI::Selector>(Search::IncludeInactive);
    if (auto* button = node().Get<Button>()) button->onClick.Add(this, &DragonButton::OnButtonClick);
}

void DragonButton::OnEnable() {
    Log::Info("InitialSequence");
    // A press that never ran to its end would leave this true, and OnButtonClick would then ignore
    // every click.
    isPlaying = false;
    ShowValue();
}

void DragonButton::Select(bool selected) {
    if (selector) selector->node().SetActive(selected);
}

void DragonButton::UpdateSelection() {
    if (selector) selector->UpdateSelection();
}

void DragonButton::OnButtonClick() {
    if (TheGameHasWon || isPlaying) return;
    // Stores the next symbol and keeps the old one for the press picture. Right has index 4, and
    // (4 + 1) % 5 is 0, so it wraps round to X.
    const States pressed = std::exchange(value, static_cast<States>((IndexOf(value) + 1) % kResting.size()));
    if (clickAudio) clickAudio->Play();
    onValueChange(value);
    Start(ShowPress(pressed));
}

void DragonButton::LightUp() {
    TheGameHasWon = true;
    ShowValue();
}

Routine DragonButton::ShowPress(States pressed) {
    isPlaying = true;
    imageObject->sprite = this->*kPressed[IndexOf(pressed)];
    co_await Seconds(pressTime);
    // Looks at the state afresh after the wait, so a button lit in the meantime gets its lit
    // picture and not the resting one.
    ShowValue();
    isPlaying = false;
}

void DragonButton::ShowValue() {
    // The subscript binds tighter than ->*, so the entry is taken from the chosen table first and
    // then applied to this button.
    imageObject->sprite = this->*(TheGameHasWon ? kLit : kResting)[IndexOf(value)];
}

}  // namespace Vesk::MiniGames::DragonButtons
