/*
 * Collects the player's picks, has the boy call them one by one and compares the finished row with
 * the solution. CanOrder brings up the icons and buttons, and a pointer or the pad then leads to
 * Click, which adds to picks and starts Imitate unless it is already running. Imitate carries each
 * called animal over into selection, so picks may run ahead until he has caught up. Once the row
 * is full and called, Judge reports the result. The canOrder node decides throughout whether a
 * pick is taken.
 */
#include "game/minigames/logic/animal_calls/animal_calls_minigame.h"

#include <algorithm>

#include "framework/input/controls_settings.h"
#include "framework/input/mini_game_pointer.h"
#include "framework/pnc/states/state_machine.h"
#include "framework/presentation/clips/clip_ref.h"
#include "framework/presentation/effects/clicks_emitter.h"
#include "game/minigames/logic/animal_calls/animal_button.h"
#include "game/minigames/logic/animal_calls/animal_calls_gamepad_controls.h"
#include "game/minigames/logic/animal_calls/animal_icon.h"
#include "platform/audio/sound_emitter.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::AnimalCalls {

using namespace Tarnwick::Controls;
using Tarnwick::ClipRefs::WrapMode;

PLATFORM_TYPE(AnimalCallsMinigame, Tarnwick::Components::MiniGame);

void AnimalEntry::Describe(Type<AnimalEntry>& type) {
    type.Field("animal", &AnimalEntry::animal)
        .Field("sequence", &AnimalEntry::sequence)
        .Field("audioEvent", &AnimalEntry::audioEvent);
}

void AnimalCallsMinigame::Describe(Type<AnimalCallsMinigame>& type) {
    type.Field("solution", &AnimalCallsMinigame::solution)
        .Field("buttons", &AnimalCallsMinigame::buttons)
        .Field("icons", &AnimalCallsMinigame::icons)
        .Field("boyClip", &AnimalCallsMinigame::boyClip)
        .Field("gamepadControls", &AnimalCallsMinigame::gamepadControls)
        .Field("wrongAudio", &AnimalCallsMinigame::wrongAudio)
        .Field("correctAudio", &AnimalCallsMinigame::correctAudio)
        .Field("animals", &AnimalCallsMinigame::animals)
        .Field("cam", &AnimalCallsMinigame::cam)
        .Field("canOrder", &AnimalCallsMinigame::canOrder)
        .Field("seq_idle", &AnimalCallsMinigame::seq_idle)
        .Operation("CanOrder", &AnimalCallsMinigame::CanOrder)
        .Operation("ResumeOrder", &AnimalCallsMinigame::ResumeOrder)
        .Operation("Win", &AnimalCallsMinigame::Win)
        .Operation("Lose", &AnimalCallsMinigame::Lose);
}

void AnimalCallsMinigame::StartGame() {
    MiniGame::StartGame();
    ResetGame();
    // With this value set, CanOrder shows the question face on each icon, and it stays until a
    // pick replaces it.
    for (const auto& icon : icons) icon->value = Animal::question;
}

void AnimalCallsMinigame::ResetGame() {
    MiniGame::ResetGame();
    imitation.Stop();  // a call from before must not count in the next attempt
    activeControls = true;
    picks.clear();
    selection.clear();
    canOrder->SetActive(false);
    HideAll();
}

void AnimalCallsMinigame::CanOrder() {
    for (const auto& icon : icons) icon->Show();
    for (const auto& button : buttons) button->Show();
    ResumeOrder();
}

void AnimalCallsMinigame::ResumeOrder() {
    canOrder->SetActive(true);
    if (ControlsSettings::isGamePadKeyboard()) gamepadControls->UpdateSelection();
}

void AnimalCallsMinigame::OnFrame() {
    if (!takesPicks() || !ControlsSettings::isTouchMouse()) return;
    const Ray ray = cam->ScreenPointToRay(MiniGamePointer::mousePosition());
    // Where colliders overlap, the first button in the list takes the click.
    const auto hit = std::ranges::find_if(buttons, [&](const auto& button) { return button->CollidesWithRay(ray); });
    hover = hit != buttons.end();
    if (hover && MiniGamePointer::MouseIsClickDown()) Click(**hit);
}

void AnimalCallsMinigame::Click(AnimalButton& button) {
    if (!takesPicks()) return;
    // The size before the push is the index of this pick: the third one gets place 2, and with it
    // the icon at index 2.
    const std::size_t place = picks.size();
    picks.push_back(button.value);
    // Picks close with the last pick, not with the last call. Otherwise more could come in while
    // the boy is still calling, and the row would outgrow the solution.
    if (picks.size() == solution.size()) canOrder->SetActive(false);
    button.Click(static_cast<int>(place));
    AnimalIcon& icon = *icons.at(place);
    icon.value = button.value;
    icon.Show();
    // A running routine finds the new pick by itself in its loop condition; starting a second one
    // would have two routines calling from the same row.
    if (!imitation.running()) imitation = Start(Imitate());
}

Routine AnimalCallsMinigame::Imitate() {
    // Picks can grow during the wait below, so the size is read anew each round. With two picks
    // and one call done, this takes picks[1]; a third pick made during that call adds another
    // round.
    while (selection.size() < picks.size()) {
        const Animal animal = picks[selection.size()];
        // An animal without an entry makes no call but still takes its place in the row.
        if (const auto entry = std::ranges::find(animals, animal, &AnimalEntry::animal); entry != animals.end()) {
            entry->audioEvent->Play();
            co_await boyClip->PlaySeqDo(entry->sequence);
        }
        selection.push_back(animal);
        boyClip->SetSequence(seq_idle, true, WrapMode::Loop);
    }
    // No wait lies between the end of the loop and this test, so a pick cannot slip in unseen.
    if (selection.size() == solution.size()) {
        co_await Judge();
    } else {
        ResumeOrder();
    }
}

Routine AnimalCallsMinigame::Judge() {
    constexpr double kCrossSeconds = 0.25;
    constexpr double kShownWrongSeconds = 1.6;
    // Order matters: cat, owl, fox against a solution of cat, fox, owl is wrong in the second and
    // third places.
    const bool right = selection == solution;
    activeControls = false;
    (right ? correctAudio : wrongAudio)->Play();
    if (!right) {
        // Each wrong call shakes its head and is crossed out, one after another, before the row goes.
        for (std::size_t place = 0; place < selection.size(); ++place) {
            if (place < solution.size() && selection[place] == solution[place]) continue;
            AnimalIcon& icon = *icons.at(place);
            icon.Shake();
            // Without an emitter or a camera only the cross is left out; the shake and the pause
            // stay.
            if (auto* clicks = Tarnwick::PnC::States::StateMachine::clicks(); clicks && cam) {
                clicks->Bad(cam->WorldToScreenPoint(icon.node().position()));
            }
            co_await Seconds(kCrossSeconds);
        }
        // With two wrong calls the shakes start 0.25 seconds apart, and the row stays for 2 * 0.25
        // + 1.6 = 2.1 seconds in all.
        co_await Seconds(kShownWrongSeconds);
    }
    // The row is cleared and hidden before the result goes out, so a handler that opens a new
    // attempt at once does not have it hidden again from here.
    picks.clear();
    selection.clear();
    HideAll();
    onGameOver(right ? 0 : 1);
}

void AnimalCallsMinigame::HideAll() {
    for (const auto& icon : icons) icon->Hide();
    for (const auto& button : buttons) button->Hide();
}

ActionCommand AnimalCallsMinigame::getCursorCommand() const {
    return gameOn && hover ? ActionCommand::USE : ActionCommand::NONE;
}

}  // namespace Vesk::MiniGames::AnimalCalls
