#pragma once

#include <vector>

#include "game/minigames/assembly/robot/forward.h"

namespace Vesk::MiniGames::Ikea {

/// One robot to build: every part below this node, and the test of whether it is finished.
class IkeaLevel : public Component {
public:
    static void Describe(Type<IkeaLevel>& type);

    /// The robot is finished when all of these are in place.
    std::vector<Ref<IkeaPart>> mainParts;
    Ref<IkeaBookController> bookController;
    Ref<IkeaMinigame> ikeaMinigame;
    Event<IkeaLevel*> onComplete;

    std::vector<Ref<IkeaPart>> availableParts;
    bool completed = false;

    bool gameOn() const;
    /// The parts whose id the dragged one lists; none when nothing is dragged.
    std::vector<Ref<IkeaPart>> GetSlots(const IkeaPart* dragging) const;
    /// Completes the level, once, if the robot is finished.
    void CheckNext();

protected:
    void OnFirstFrame() override;
};

}  // namespace Vesk::MiniGames::Ikea
