#pragma once

#include <functional>
#include <memory>

#include "platform/math/color.h"
#include "platform/scene/node.h"
#include "platform/tween/ease.h"

namespace Platform {

struct TweenState;

/// A handle to a value that changes smoothly over time. A tween starts at once, takes its first step in the frame's
/// animation phase, outlives its handle and ends with its node.
///
///     Tween::Field(*panel, &CanvasGroup::alpha, 1, 0.2f).Unscaled().Then([this] { Unlock(); });
class Tween {
public:
    /// Calls `apply` each frame with the eased progress, from 0 to 1.
    static Tween Run(Node& node, float seconds, std::function<void(float)> apply);

    static Tween Move(Node& node, Vec3 worldPosition, float seconds);
    static Tween Turn(Node& node, Quat worldRotation, float seconds);
    static Tween Scale(Node& node, Vec3 localScale, float seconds);

    /// Changes a field of a component: `Tween::Field(*label, &Label::color, red, 0.2f)`.
    template <class Target, class Owner, class Value>
    static Tween Field(Target& target, Value Owner::* field, std::type_identity_t<Value> goal, float seconds) {
        return Run(target.node(), seconds, [ref = Ref<Target>(&target), field, from = target.*field, goal](float t) {
            if (ref) (*ref).*field = t == 1 ? goal : Lerp(from, goal, t);
        });
    }

    /// Ends the node's tweens where they are, or with `RewindAll` where they began.
    static void StopAll(const Node& node);
    static void RewindAll(const Node& node);

    /// The default is `OutQuad`.
    Tween With(Ease ease) const;
    /// Runs on unscaled time, so also while the game is paused.
    Tween Unscaled() const;
    /// Called after the last step; not when the tween is stopped.
    Tween Then(std::function<void()> done) const;

    bool isRunning() const;
    void Stop() const;
    void Rewind() const;

private:
    std::weak_ptr<TweenState> state;
};

}  // namespace Platform
