/*
 * Plays a flower's opening and shutting and records the outcome in a game event. Toggle, ToOn and
 * ToOff all start Change, which plays the sound and the movement, sets the flag and returns to
 * GoToIdle. That picks the idle loop from the flag, so the flag alone decides how the flower looks
 * at rest.
 */
#include "game/minigames/arcade/actors/flower.h"

#include "framework/pnc/flags/game_event.h"
#include "framework/presentation/clips/clip_ref.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::FlowerFish {

PLATFORM_TYPE(Flower, Component);

void Flower::Describe(Type<Flower>& type) {
    type.Field("gameEvent", &Flower::gameEvent)
        .Field("movie", &Flower::movie)
        .Field("audioOn", &Flower::audioOn)
        .Field("audioOff", &Flower::audioOff)
        .Field("idleOn", &Flower::idleOn)
        .Field("onToOff", &Flower::onToOff)
        .Field("idleOff", &Flower::idleOff)
        .Field("offToOn", &Flower::offToOn)
        .Operation("GoToIdle", &Flower::GoToIdle)
        .Operation("Toggle", &Flower::Toggle)
        .Operation("ToOn", &Flower::ToOn)
        .Operation("ToOff", &Flower::ToOff);
}

std::vector<std::string> Flower::markerNames() const {
    return movie->SequenceNames();
}

void Flower::GoToIdle() {
    movie->SetSequence(gameEvent->happened() ? idleOn : idleOff, true, Tarnwick::ClipRefs::WrapMode::Loop);
}

void Flower::Toggle() {
    // The goal is the opposite of the flag, which still holds the old state until a movement ends.
    if (!animating) Start(Change(!gameEvent->happened()));
}

Routine Flower::Change(bool on) {
    // An emitter that is not set just leaves the change silent.
    if (const Ref<SoundEmitter> sound = on ? audioOn : audioOff) sound->Play();
    animating = true;
    const std::string movement = on ? offToOn : onToOff;
    co_await movie->PlaySeqDo(movement);
    if (on) {
        gameEvent->SetOn();
    } else {
        gameEvent->SetOff();
    }
    animating = false;
    // Has to follow the flag's change: GoToIdle reads it, and would loop the old state's idle if
    // called sooner.
    GoToIdle();
}

}  // namespace Vesk::MiniGames::FlowerFish
