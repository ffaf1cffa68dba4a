#pragma once

#include "framework/core/declarations.h"
#include "platform/time/time.h"

namespace Platform {
class VirtualCamera;
}

namespace Vesk::MiniGames::SeaFly {

class SeaFlyControl;

/// Pulls the camera back during a full push, and for a while after it.
class SeaflyCameraDistanceDriven : public Component {
public:
    static void Describe(Type<SeaflyCameraDistanceDriven>& type);

    Ref<VirtualCamera> followCam;
    Ref<SeaFlyControl> control;
    float baseDistance = 900;
    float additionalDistance = 300;

protected:
    void OnFrame() override;

private:
    Time::Moment lastFar;
};

}  // namespace Vesk::MiniGames::SeaFly
