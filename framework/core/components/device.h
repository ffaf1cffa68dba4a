#pragma once

#include "framework/core/prelude.h"

namespace Tarnwick::Utils {

/// Takes its node out of the scene unless it is meant for the touch edition, which this is.
class ActiveByDevice : public Component {
public:
    static void Describe(Type<ActiveByDevice>& type);

    bool mobile = true;

protected:
    void OnFirstFrame() override;
};

/// Opens the pause menu when the application is put away, and again when it comes back.
class ApplicationPauseManager : public Component {
protected:
    void OnApplicationPause(bool paused) override;
};

/// Keeps the screen from dimming while the player thinks.
class ScreenTimeOut : public Component {
protected:
    void OnCreate() override;
};

}  // namespace Tarnwick::Utils
