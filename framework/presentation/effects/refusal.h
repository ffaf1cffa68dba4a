#pragma once

#include "framework/core/prelude.h"

namespace Platform {
class Camera;
}

namespace Tarnwick::AnimationEffects {

/// Shakes the node from side to side about where it stands, as a head is shaken for a no, and leaves it there.
void ShakeNo(Node& node);

/// How a puzzle answers a move that it refuses or a wrong answer: the thing shakes, and the no-sign shows over it, as
/// `camera` shows it, with the wrong answer's sound. Unset, the camera is the one that draws the thing last.
void AnswerNo(Node& thing, const Camera* camera = nullptr);

/// A thing that a scene makes say no, `{call: Cell.Refuse}`, or only shake, as the clue to what was wrong.
class Refusal : public Component {
public:
    static void Describe(Type<Refusal>& type);

    /// Unset: the main camera.
    Ref<Camera> cam;

    void Refuse() { AnswerNo(node(), cam.get()); }
    void Shake() { ShakeNo(node()); }
};

}  // namespace Tarnwick::AnimationEffects
