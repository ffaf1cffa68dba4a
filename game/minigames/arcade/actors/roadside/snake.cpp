/*
 * Plays a dive sequence once, with a sound, whenever Dive is called; it holds no state and runs
 * nothing by itself.
 */
#include "game/minigames/arcade/actors/roadside/snake.h"

#include "framework/presentation/clips/clip_ref.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::Levels::Transition8_9 {

PLATFORM_TYPE(Snake, Component);

void Snake::Describe(Type<Snake>& type) {
    type.Field("clipRef", &Snake::clipRef)
        .Field("diveAudio", &Snake::diveAudio)
        .Field("dive", &Snake::dive)
        .Operation("Dive", &Snake::Dive);
}

std::vector<std::string> Snake::markerNames() const {
    return clipRef->SequenceNames();
}

// Each call sets the sequence and sounds again, even during a dive. Without an emitter the dive is
// silent.
void Snake::Dive() {
    clipRef->SetSequence(dive, true, Tarnwick::ClipRefs::WrapMode::Once);
    if (diveAudio) diveAudio->Play();
}

}  // namespace Vesk::Levels::Transition8_9
