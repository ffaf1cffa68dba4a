/*
 * Runs a puzzle whose valves are flags and whose animations belong to the active state of a state
 * machine. A click toggles a flag, plays the interaction named after the new pattern and redraws
 * the buttons from the flags. Two more flags end the game: StartGame watches those that are on,
 * and a change of one starts the routine End, which waits before it reports the outcome.
 */
#include "game/minigames/arcade/tuba/tuba_mini_game.h"

#include "framework/pnc/flags/game_event.h"
#include "framework/pnc/interactions/interaction.h"
#include "framework/pnc/states/state_machine.h"
#include "framework/pnc/states/timeline_state.h"
#include "framework/pnc/timeline/timeline_controller.h"
#include "game/minigames/arcade/tuba/tuba_button.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Tuba {

namespace {
constexpr double kEndingSeconds = 1;
}

PLATFORM_TYPE(TubaMiniGame, Tarnwick::Components::MiniGame);

void TubaMiniGame::Describe(Type<TubaMiniGame>& type) {
    type.Field("stateMachine", &TubaMiniGame::stateMachine)
        .Field("left", &TubaMiniGame::left)
        .Field("center", &TubaMiniGame::center)
        .Field("right", &TubaMiniGame::right)
        .Field("canvasGO", &TubaMiniGame::canvasGO)
        .Field("buttons", &TubaMiniGame::buttons)
        .Field("pipeFullEvent", &TubaMiniGame::pipeFullEvent)
        .Field("bucketRightEvent", &TubaMiniGame::bucketRightEvent);
}

void TubaMiniGame::OnCreate() {
    for (TubaButton* button : buttons) button->onClick.Add(this, &TubaMiniGame::OnButtonClick);
}

std::array<TubaMiniGame::GameEvent*, 3> TubaMiniGame::valves() const {
    return {left.get(), center.get(), right.get()};
}

std::string TubaMiniGame::stateString() const {
    std::string pattern;
    for (const GameEvent* valve : valves()) pattern += valve->happened() ? '1' : '0';
    return pattern;
}

void TubaMiniGame::StartGame() {
    MiniGame::StartGame();
    Watch(*pipeFullEvent, &TubaMiniGame::PipeExploded);
    Watch(*bucketRightEvent, &TubaMiniGame::OnBucketFull);
    canvasGO->SetActive(true);
    UpdateButtons();
}

void TubaMiniGame::Watch(GameEvent& ending, Handler handler) {
    // Removing first keeps a second start from adding the handler twice. A flag that is already
    // off is not watched, because its next change would be a setting and not a clearing.
    ending.onValueChange.Remove(this, handler);
    if (ending.happened()) ending.onValueChange.Add(this, handler);
}

void TubaMiniGame::CloseGame() {
    MiniGame::CloseGame();
    canvasGO->SetActive(false);
}

void TubaMiniGame::OnBackClick() {
    CloseGame();
    onGameOver(kBack);
}

void TubaMiniGame::OnButtonClick(int id) {
    const auto* state = stateMachine->activeState();
    // A click during an interaction is dropped, not queued, so the valves cannot run ahead of the
    // change being shown.
    if (!state || state->blockAllInteractions || state->interacting()) return;

    // The old pattern must be read before the toggle. From "100", a click on 2 gives "101", and
    // ShowChange looks for "To_101" and plays the segment "100_101".
    const std::string before = stateString();
    if (id >= 0 && id < std::ssize(valves())) valves()[id]->ToggleValue();
    ShowChange(before, stateString());
    UpdateButtons();
}

void TubaMiniGame::ShowChange(const std::string& from, const std::string& to) {
    for (const auto& interaction : stateMachine->activeState()->interactions()) {
        if (interaction->name() != "To_" + to) continue;
        // One interaction serves each way of reaching its pattern, so the segment depends on the
        // old one and has to be set before Do.
        interaction->timelineMarkerOnOk = from + "_" + to;
        interaction->timelineController = stateMachine->timelineController;
        return interaction->Do();
    }
    Log::Warning("{} has no interaction To_{}", stateMachine->activeState()->name(), to);
}

void TubaMiniGame::UpdateButtons() {
    // Fewer than three buttons make at() throw std::out_of_range; buttons past the third are left
    // as they are.
    for (std::size_t i = 0; i < valves().size(); ++i) buttons.at(i)->SetValue(valves()[i]->happened());
}

void TubaMiniGame::PipeExploded(GameEvent*) {
    Start(End(pipeFullEvent, &TubaMiniGame::PipeExploded, kPipeExploded));
}

void TubaMiniGame::OnBucketFull(GameEvent*) {
    Start(End(bucketRightEvent, &TubaMiniGame::OnBucketFull, kBucketFull));
    // Detached without waiting for End, so that a further change of the flag during the wait
    // starts no second ending.
    bucketRightEvent->onValueChange.Remove(this, &TubaMiniGame::OnBucketFull);
}

// The parameters are held by value because the routine goes on after the handler that started it
// has returned.
Routine TubaMiniGame::End(Ref<GameEvent> ending, Handler handler, int outcome) {
    co_await Seconds(kEndingSeconds);
    // After the fixed second this still holds the outcome back for as long as the state machine
    // stays in a default state.
    co_await While([this] { return stateMachine->activeState()->isDefault; });
    ending->onValueChange.Remove(this, handler);
    onGameOver(outcome);
}

}  // namespace Vesk::MiniGames::Tuba
