/*
 * Registers the game and its two stone components, and describes the components' fields to the
 * type system. The game itself adds nothing to the `MiniGame` it inherits from.
 */
#include "game/minigames/arcade/stones_cup/stones_cup_game.h"

#include "framework/presentation/clips/clip_ref.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::StonesCup {

PLATFORM_TYPE(StonesCupGame, Tarnwick::Components::MiniGame);
PLATFORM_TYPE(StoneControl, Component);
PLATFORM_TYPE(StoneRenderer, Component);

void StoneControl::Describe(Type<StoneControl>& type) {
    type.Field("clip", &StoneControl::clip).Field("value", &StoneControl::value);
}

void StoneRenderer::Describe(Type<StoneRenderer>& type) {
    type.Field("movie", &StoneRenderer::movie)
        .Field("sequenceDown", &StoneRenderer::sequenceDown)
        .Field("sequenceDownToIdle", &StoneRenderer::sequenceDownToIdle)
        .Field("sequenceIdle", &StoneRenderer::sequenceIdle)
        .Field("sequenceHit", &StoneRenderer::sequenceHit)
        .Field("sequenceIdleToDown", &StoneRenderer::sequenceIdleToDown);
}

// The names are fetched from the clip on each call instead of being stored, so they follow a
// change of `movie`, which must be set by then.
std::vector<std::string> StoneRenderer::markerNames() const {
    return movie->SequenceNames();
}

}  // namespace Vesk::MiniGames::StonesCup
