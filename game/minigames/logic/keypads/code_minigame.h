#pragma once

#include <string>
#include <string_view>

#include "framework/core/mini_game.h"

namespace Platform {
class SoundEmitter;
}

namespace Vesk::MiniGames {

/// What the door, the phone and the bag share: digits are collected, and judged as a whole at the moment when there are
/// as many as the solution has.
class CodeMinigame : public Tarnwick::Components::MiniGame {
public:
    enum class Verdict { Pending, Right, Wrong };

    static constexpr int kOpened = 0;
    static constexpr int kRefused = 1;

    static void Describe(Type<CodeMinigame>& type);

    std::string solution;

    std::string currentString;

    /// An entry that has outgrown the solution is not judged again.
    static Verdict Judge(std::string_view entry, std::string_view solution);

protected:
    Verdict Enter(std::string_view digit);
};

/// Leaves a sound that is still ringing alone.
void PlayUnlessPlaying(SoundEmitter* emitter);

}  // namespace Vesk::MiniGames
