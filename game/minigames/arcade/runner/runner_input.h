#pragma once

#include "framework/input/a_controls.h"

namespace Vesk::MiniGames::Runner {

/// The chase's one button: a tap anywhere, or any key.
class RunnerInput : public Tarnwick::Controls::AControls {
public:
    Event<> onClickDown;
    Event<> onClickUp;

    void EnableControls() override {}
    void DisableControls() override {}

protected:
    void OnFrame() override;
};

}  // namespace Vesk::MiniGames::Runner
