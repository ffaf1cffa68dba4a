/*
 * Plays the crow's clips and keeps its number in step with a group of game event flags. A click
 * runs NextNumber and a change of selection runs SwitchLook; both are routines that wait for a
 * clip and then settle into a looping idle. They share a serial: each takes a new value at its
 * start, and one that finds another value after its wait leaves the clip to the newer one.
 */
#include "game/minigames/arcade/crow_dial/crow_renderer.h"

#include <algorithm>

#include "framework/pnc/flags/game_event.h"
#include "framework/presentation/clips/clip_ref.h"
#include "platform/core/application.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::CrowTop {

PLATFORM_TYPE(CrowRenderer, Tarnwick::UI::Selector);

void CrowRenderer::Describe(Type<CrowRenderer>& type) {
    type.Field("clip", &CrowRenderer::clip)
        .Field("prefix", &CrowRenderer::prefix)
        .Field("num", &CrowRenderer::num)
        .Field("maxNum", &CrowRenderer::maxNum)
        .Field("gameEvents", &CrowRenderer::gameEvents)
        .Field("selectAudio", &CrowRenderer::selectAudio)
        .Field("deselectAudio", &CrowRenderer::deselectAudio)
        .Field("switchAudio", &CrowRenderer::switchAudio);
}

void CrowRenderer::OnFirstFrame() {
    for (const auto& flag : gameEvents) {
        if (flag) flag->onValueChange.AddOnce(this, &CrowRenderer::FollowFlag);
    }
}

void CrowRenderer::FollowFlag(Tarnwick::PnC::GameEvents::GameEvent* flag) {
    // Reacts only to a flag that is set. The place in the list gives the number, so the third flag
    // stands for 3. When SetFlag sets the flag of the current number, held equals num and nothing
    // is redone.
    if (!flag->happened()) return;
    const auto own = std::ranges::find_if(gameEvents, [flag](const auto& each) { return each.get() == flag; });
    const int held = static_cast<int>(own - gameEvents.begin()) + 1;
    if (own == gameEvents.end() || held == num) return;
    num = held;
    ++serial;
    // The raised serial makes a waiting NextNumber return before it clears this, so it is cleared
    // here.
    interacting = false;
    ShowIdle();
}

std::string CrowRenderer::switchSequence() const {
    return fmt::format("{}{}_{}", prefix, num, isSelected() ? "on" : "off");
}

void CrowRenderer::Select(bool value) {
    if (value == isSelected()) return;
    setSelected(value);
    if (!Application::current().isPlaying || !node().activeInHierarchy()) return;
    if (SoundEmitter* sound = value ? selectAudio : deselectAudio) sound->Play();
    Start(SwitchLook());
}

void CrowRenderer::UpdateSelection() {
    Selector::UpdateSelection();
    ShowIdle();
    SetFlag();
}

Routine CrowRenderer::SwitchLook() {
    // A number change in progress keeps the clip; NextNumber looks at the selection itself when it
    // ends.
    if (interacting) co_return;
    const int own = ++serial;
    co_await clip->PlaySeqDo(switchSequence());
    if (own == serial) ShowIdle();
}

Routine CrowRenderer::NextNumber() {
    interacting = true;
    const int own = ++serial;
    // Counts from 1 and wraps: with maxNum 9, 8 turns to 9 and 9 turns to 1.
    const int old = std::exchange(num, num < maxNum ? num + 1 : 1);
    if (switchAudio) switchAudio->Play();
    SetFlag();
    const std::string change = fmt::format("{0}{1}_to_{0}{2}", prefix, old, num);
    co_await clip->PlaySeqDo(change);
    if (own != serial) co_return;

    // Cleared before SwitchLook, which would otherwise return at once.
    interacting = false;
    if (isSelected()) {
        ShowIdle();
    } else {
        co_await SwitchLook();
    }
}

void CrowRenderer::ShowIdle() {
    clip->SetSequence(idleSequence(), true, Tarnwick::ClipRefs::WrapMode::Loop);
}

void CrowRenderer::SetFlag() {
    // Numbers start at 1 and the list at 0. A number without an entry makes at() throw.
    gameEvents.at(static_cast<std::size_t>(num - 1))->SetOn();
}

}  // namespace Vesk::MiniGames::CrowTop
