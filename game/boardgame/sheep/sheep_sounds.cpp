/*
 * Plays the sounds that dog and sheep views share, using the enum's value as an index into the
 * view's `audioBank`.
 */
#include "game/boardgame/sheep/sheep_sounds.h"

#include "game/boardgame/sheep/dog.h"
#include "platform/audio/sound_emitter.h"

namespace Vesk::MiniGames::GraphGame {

void PlaySound(const CellRendererBase& view, SheepSound sound) {
    const auto place = static_cast<std::size_t>(sound);
    if (place < view.audioBank.size() && view.audioBank[place]) view.audioBank[place]->Play();
}

bool BarkWhilePushing(const CellRendererBase& view, int& stepBark) {
    const auto* dog = dynamic_cast<const Dog*>(view.cell.get());
    if (!dog || !dog->isPushing) return false;
    // With `stepBark` at -1 and the dog at step 4, the first call barks and stores 4; later calls
    // in that step find 4 and stay silent.
    if (std::exchange(stepBark, dog->step) != dog->step) PlaySound(view, SheepSound::Bark);
    return true;
}

}  // namespace Vesk::MiniGames::GraphGame
