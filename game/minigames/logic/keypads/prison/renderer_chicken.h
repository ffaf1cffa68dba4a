#pragma once

#include <deque>
#include <string>
#include <vector>

#include "framework/core/declarations.h"

namespace Platform {
class SoundEmitter;
}

namespace Vesk::MiniGames::Prison {

class KeypadButtonPrison;
class PrisonMinigame;

/// The chicken that pecks the chosen key, and the keys' pictures. It sits on the game's node.
class RendererChicken : public Component {
public:
    static void Describe(Type<RendererChicken>& type);

    std::vector<Ref<KeypadButtonPrison>> buttons;
    /// With "button1" and so on, each longer than the fifth of a second that the game takes to judge a press.
    Ref<Tarnwick::ClipRefs::ClipRef> chickenPress;
    /// From key 1 on, each with "button" and its digit, and "button_press".
    std::vector<Ref<Tarnwick::ClipRefs::ClipRef>> buttonPress;
    std::string idle = "idle";
    Ref<SoundEmitter> clickAudio;  ///< optional

    bool canBePress = true;  ///< The chicken is free.

    /// Frees the chicken and every key, and forgets the keys kept for her.
    void Init();
    Routine StartPress(std::string digit);
    /// A key pressed while she is busy, pecked once she is free, in the order they were pressed. Each once.
    void Keep(KeypadButtonPrison& key);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStartGame();
    void OnValueClick(KeypadButtonPrison& key);
    Tarnwick::ClipRefs::ClipRef& KeyClip(const std::string& digit) const;

    Ref<PrisonMinigame> prisonMinigame;
    std::deque<Ref<KeypadButtonPrison>> kept;
};

}  // namespace Vesk::MiniGames::Prison
