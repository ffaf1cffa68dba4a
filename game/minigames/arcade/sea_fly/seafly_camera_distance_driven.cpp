/*
 * Eases the camera's distance between a near and a far goal, chosen by how long ago
 * `SeaFlyControl` last reported a full push. With the defaults it heads for 1200, and later back
 * to 900 at twice the rate.
 */
#include "game/minigames/arcade/sea_fly/seafly_camera_distance_driven.h"

#include "game/minigames/arcade/sea_fly/sea_fly_control.h"
#include "platform/cameras/virtual_camera.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::SeaFly {
namespace {

constexpr double kStayFar = 2;  // seconds
constexpr float kReturnSpringiness = 2;

}  // namespace

PLATFORM_TYPE(SeaflyCameraDistanceDriven, Component);

void SeaflyCameraDistanceDriven::Describe(Type<SeaflyCameraDistanceDriven>& type) {
    type.Field("followCam", &SeaflyCameraDistanceDriven::followCam)
        .Field("control", &SeaflyCameraDistanceDriven::control)
        .Field("baseDistance", &SeaflyCameraDistanceDriven::baseDistance)
        .Field("additionalDistance", &SeaflyCameraDistanceDriven::additionalDistance);
}

void SeaflyCameraDistanceDriven::OnFrame() {
    // Exactly 1 or -1 counts. A push of 0.9 does not renew the time, and neither does the 2 that
    // stands for swinging being off.
    if (std::abs(control->appliedForce) == 1) lastFar = Time::Moment::Now();
    float& distance = followCam->distance;
    if (Time::SecondsSince(lastFar) < kStayFar) {
        distance = Lerp(distance, baseDistance + additionalDistance, Time::delta());
    } else {
        distance = Lerp(distance, baseDistance, kReturnSpringiness * Time::delta());
    }
}

}  // namespace Vesk::MiniGames::SeaFly
