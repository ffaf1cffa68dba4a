#pragma once

#include "framework/ui/forward.h"

namespace Tarnwick::CheatScreen {

/// Puts the cheat screen's camera on the second display when there is one.
class CheatScreenMenuCamera : public Component {
public:
    static void Describe(Type<CheatScreenMenuCamera>& type);

    /// Changes to the other display.
    void SetScreen();

protected:
    void OnCreate() override;

private:
    void UseSecondDisplay(bool second);

    Ref<Camera> myCamera;
};

}  // namespace Tarnwick::CheatScreen
