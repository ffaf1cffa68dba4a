#pragma once

#include "framework/core/prelude.h"

namespace Vesk::MiniGames::ClockGame {

/// Slides the row of levels so that one of them is in view. It is enabled only while it moves.
class ClockLevelsSlider : public Component {
public:
    static void Describe(Type<ClockLevelsSlider>& type);

    int level = 0;
    float offset = 10;  ///< along x, from one level to the next
    float spring = 7;
    Ref<Node> trans;

    void SlideToLevel(int target);
    void Slide() { SlideToLevel(level); }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Vec3 goalPosition{0};
};

}  // namespace Vesk::MiniGames::ClockGame
