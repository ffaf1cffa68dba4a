#pragma once

#include <functional>

#include "framework/core/declarations.h"
#include "game/minigames/logic/remote_car/driver_controller.h"

namespace Platform {
class SoundEmitter;
}

namespace Vesk::MiniGames::DriverMap {

/// The television, which shows what the car sees. A scenery's clip name is a loop, and with "_F", "_out_L", "_in_R" and
/// so on the ways out of and into that road.
class DriverRender : public Component {
public:
    using Callback = std::function<void()>;

    static void Describe(Type<DriverRender>& type);

    Ref<Tarnwick::ClipRefs::ClipRef> tvClip;
    std::string startClip;
    std::string yellowClip;
    std::string blueClip;
    std::string orangeClip;
    std::string greenClip;
    std::string homeClip;
    std::string homeLoopClip;
    std::string staticNoiseClip;
    std::string deathClip;
    std::string deathLoopClip;

    // Any of these may be left out.
    Ref<SoundEmitter> turnAudio;
    Ref<SoundEmitter> straightAudio;
    Ref<SoundEmitter> deathAudio;
    Ref<SoundEmitter> music;
    Ref<SoundEmitter> yellowAudio;
    Ref<SoundEmitter> orangeAudio;
    Ref<SoundEmitter> blueAudio;
    Ref<SoundEmitter> greenAudio;
    Ref<SoundEmitter> homeAudio;

    std::vector<std::string> sequenceNames() const;
    std::string currentSequence() const;
    const std::string& GetSequence(Environment environment) const;

    void StartClip();
    void LoopEnvironment(Environment environment);

    Routine PlayOutDo(DriverMap::Steer steer, Environment fromEnvironment);
    Routine PlayInDo(DriverMap::Steer steer, Environment toEnvironment);
    Routine DoSteer(DriverMap::Steer steer, Environment fromEnvironment, Environment toEnvironment, Callback onDone);
    Routine WinDo(DriverMap::Steer steer, Environment fromEnvironment, Callback onDone);
    Routine LoseDo(DriverMap::Steer steer, Environment fromEnvironment, Callback onDone);

    // These run the routines above on the television itself.
    void Steer(DriverMap::Steer steer, Environment fromEnvironment, Environment toEnvironment, Callback onDone);
    void Win(DriverMap::Steer steer, Environment fromEnvironment, Callback onDone);
    void Lose(DriverMap::Steer steer, Environment fromEnvironment, Callback onDone);

private:
    void Loop(const std::string& sequence);
};

/// Gives the controller's light that colour, or with none switches it off.
void SetPadLight(std::optional<Color> color);

}  // namespace Vesk::MiniGames::DriverMap
