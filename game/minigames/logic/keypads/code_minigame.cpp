/*
 * Adds each digit to one shared string and judges it by length first, then by content. Subclasses
 * act on the verdict that Enter returns.
 */
#include "game/minigames/logic/keypads/code_minigame.h"

#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames {

PLATFORM_TYPE(CodeMinigame, Tarnwick::Components::MiniGame);

void CodeMinigame::Describe(Type<CodeMinigame>& type) {
    type.Field("solution", &CodeMinigame::solution);
}

CodeMinigame::Verdict CodeMinigame::Judge(std::string_view entry, std::string_view solution) {
    // With "12345" as the solution, "99" is Pending: a wrong digit stays unnoticed until the fifth
    // is in.
    if (entry.size() != solution.size()) return Verdict::Pending;
    return entry == solution ? Verdict::Right : Verdict::Wrong;
}

CodeMinigame::Verdict CodeMinigame::Enter(std::string_view digit) {
    currentString += digit;
    return Judge(currentString, solution);
}

void PlayUnlessPlaying(SoundEmitter* emitter) {
    if (emitter && !emitter->isPlaying()) emitter->Play();
}

}  // namespace Vesk::MiniGames
