#pragma once

#include <optional>

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace Platform {

PLATFORM_ENUM(TweenProperty, Scale, Position, Rotation);

/// `To` ends at the value; `From` starts at it and ends at rest; `Wobble` swings out towards it and dies down; `Pulse`
/// goes there and back.
PLATFORM_ENUM(TweenMotion, To, From, Wobble, Pulse);

/// A tween of its node that is authored in the scene, and can be played again and again.
class TweenPlayer : public Component {
public:
    static void Describe(Type<TweenPlayer>& type);

    TweenProperty property = TweenProperty::Scale;
    TweenMotion motion = TweenMotion::From;
    Vec3 value{0, 0, 0};  ///< Relative to the pose at rest: a factor, an offset, or degrees about each axis.
    float duration = 0.3f;
    Ease ease = Ease::OutQuad;
    bool loop = false;
    bool playOnEnable = false;
    bool unscaled = false;
    Event<> onComplete;

    bool isPlaying() const { return tween.isRunning(); }
    /// Starts, unless it is playing.
    void Play();
    /// Stops, and puts the node back at rest.
    void Rewind();
    void Restart();

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Finish();
    float Reach(float time) const;
    void Apply(float reach);

    Tween tween;
    std::optional<Pose> rest;  ///< Kept while the node is away from it.
};

}  // namespace Platform
