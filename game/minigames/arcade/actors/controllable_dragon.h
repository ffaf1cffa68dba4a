#pragma once

#include <string>
#include <vector>

#include "framework/core/declarations.h"
#include "framework/scene/controllables/controllable_rigidbody.h"

namespace Platform {
class SoundEmitter;
class WindZone;
}  // namespace Platform

namespace Tarnwick::Utils {
class TextureOffsetAnimation;
}

namespace Vesk::Controllables {

/// The dragon that the player flies. It falls unless it flaps, and steering forward or back sets the pace of the whole
/// scene.
class ControllableDragon : public Tarnwick::PnC::Controllables::ControllableRigidbody {
public:
    static void Describe(Type<ControllableDragon>& type);

    /// Turned to look along the flight, so the picture below it needs a quarter turn back.
    Ref<Node> graphics;
    std::vector<Ref<Tarnwick::ClipRefs::ClipRef>> wingClips;
    std::string idle = "wing_loop";
    std::string flap = "wing_up";
    Ref<SpriteRenderer> tutorialFrame;
    Ref<SpriteRenderer> tutorialFrameUseKeyboard;
    std::vector<Ref<Tarnwick::Timeline::TimelineController>> controllers;
    std::vector<Ref<ParticleEmitter>> particles;
    std::vector<Ref<Tarnwick::Utils::TextureOffsetAnimation>> textureOffsetAnimations;
    Ref<WindZone> windZone;
    float maxPulse = 0;
    float minPulse = 0;
    float maxSpeed = 5;  ///< what full forward steering adds to the scene's speed
    Ref<SoundEmitter> flapAudio;

    float goalSpeed = 1;
    float speed = 1;
    bool showedTutorial = false;
    /// From the steering lesson's showing to the first flap, which is when it goes.
    bool lessonShowing = false;

    void Move(float x, float y) override;
    void RunCommand(const Tarnwick::PnC::Controllables::ControllableCommand& command) override;
    void Click() override {}
    void ResetSpeed();
    /// Shows the steering lesson, as the first free flight does.
    void ShowTutorial();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override { ResetSpeed(); }

private:
    Routine Fly();
    void Flap();
    void Tilt();
    void SetSpeed();
};

}  // namespace Vesk::Controllables
