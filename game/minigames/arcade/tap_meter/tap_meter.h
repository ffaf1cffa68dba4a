#pragma once

#include "framework/core/mini_game.h"
#include "framework/input/action_command.h"
#include "framework/ui/cursor/cursorable.h"
#include "platform/time/time.h"

namespace Platform {
class SoundEmitter;
}

namespace Vesk::MiniGames::TapMeter {

/// A value that drains and that each tap pushes up, while a hero strains. Reaching 1 wins. It reads the pointer itself;
/// for a pad, bind `USE` to `Tap`.
class TapMeter : public Tarnwick::Components::MiniGame, public Tarnwick::HUD::ICursorable {
public:
    /// The outcome of success, which for most games is 0.
    static constexpr int kSuccess = 1;

    static void Describe(Type<TapMeter>& type);

    float downPS = 0;      ///< The drain in a second.
    float tapValue = 0;    ///< What a tap of finger or mouse adds.
    float tapValuePC = 0;  ///< What a button adds.
    Ref<Tarnwick::ClipRefs::FlimmerClipRef> heroClip;
    std::string idleSequence;
    std::string loopSequence;
    /// The parameter of `loopAudio` that follows the value. Without one the loop is not played.
    std::string sonikParameterName;
    Ref<SoundEmitter> loopAudio;
    Ref<SoundEmitter> pullAudio;

    float value = 0;
    float maxReached = 0;
    bool gameActive = false;

    bool resetOnClose() const override { return false; }
    void StartGame() override;
    void ResetGame() override;

    void Tap();
    void PlayLoop();
    void PlayIdle();

    Tarnwick::Controls::ActionCommand getCursorCommand() const override;
    const std::string& name() const override { return Component::name(); }
    int cursorPriority() const override { return 0; }

protected:
    void OnFrame() override;
    void OnStopping() override { Deactivate(); }

private:
    void SoundEffort();
    void Deactivate();

    Time::Moment lastClick;
    Time::Moment startGameTime;
};

}  // namespace Vesk::MiniGames::TapMeter
