#pragma once

#include <vector>

#include "tests/drive/core/watch.h"
#include "tests/drive/core/words.h"

// Whether what a child drags about in a mini-game stays where the finger put it.

namespace Platform {
class Camera;
}

namespace Drive {

/// Fails the run when the view moves under a finger that drags in a mini-game: from the press to the lift, no camera
/// that shows the game may move what it shows by more than half a fingertip, or what the finger points at slides away
/// from it.
class DragWatch : public Watch {
public:
    explicit DragWatch(Driver& driver);

private:
    void AfterFrame() override;

    /// A point of the world that a camera showed at that pixel as the finger went down.
    struct Mark {
        Ref<const Platform::Camera> camera;
        Vec3 world;
        Vec2 pixel;
    };

    bool dragging = false;
    std::vector<Mark> marks;
};

}  // namespace Drive
