#pragma once

#include "framework/core/prelude.h"

namespace Vesk::MiniGames::Ikea {

/// The tray with the tins, which slides in for pointer play and out for the pad.
class WorkBench : public Component {
public:
    static void Describe(Type<WorkBench>& type);

    Vec3 hidingPosition{0};
    Vec3 showingPosition{0};

    bool isShowing = false;
    int serial = 0;

    void Show();
    void Hide();

private:
    Routine Slide(Vec3 goal);
};

}  // namespace Vesk::MiniGames::Ikea
