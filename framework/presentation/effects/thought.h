#pragma once

#include <vector>

#include "framework/core/prelude.h"
#include "platform/timeline/lingering.h"

namespace Tarnwick::AnimationEffects {

/// A thought bubble. Once the cue or the moment that shows it is over, it stays until the next press, or until it has
/// shown for `seconds`, or until the camera moves on from it, so that a child who looks up late still sees it. A new
/// thought takes the place of one that stays on so. Its tail starts at its node, which is placed over the head of who
/// wants the thing.
class Thought : public Component, public Platform::Lingering {
public:
    static void Describe(Type<Thought>& type);

    float seconds = 5;  ///< At the most, from when it shows, unless a cue holds it longer.
    /// Where one of several may be asked, such as a row of traders: it is placed over the first, and shows over the one
    /// nearest to the tap that asked, as far along as the tap's one is from the first.
    std::vector<Ref<Node>> thinkers;

    /// Whether it is only waiting for a press or its time. A press then goes through it and takes it away.
    bool lingering() const { return released; }

    void Held() override;
    void Released() override;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void StandOverTheOneAsked();

    bool released = false;
    bool placed = false;
    Vec3 home{0};  ///< Over the first thinker.
    double shownAt = 0;
    Vec2 shownOnScreen{0};  ///< Where its cue left it on the screen.
};

}  // namespace Tarnwick::AnimationEffects
