#pragma once

#include <vector>

#include "tests/drive/core/watch.h"
#include "tests/drive/core/words.h"

// Whether a child has the time to read what a game teaches.

namespace Tarnwick::ClipRefs {
class ClipRef;
}

namespace Drive {

/// Fails the run when a lesson goes by itself: a clip whose node's name ends in "Lesson" that hides again, or is
/// switched off, before the player has pressed anything since it showed. A lesson stays until the child moves or taps
/// it. A lesson that leaves with its level is not counted.
class LessonWatch : public Watch {
public:
    explicit LessonWatch(Driver& driver);

private:
    void AfterFrame() override;

    struct Shown {
        Ref<Tarnwick::ClipRefs::ClipRef> card;
        int presses = 0;  ///< the player's, as it showed
        double since = 0;
    };

    std::vector<Shown> shown;
};

}  // namespace Drive
