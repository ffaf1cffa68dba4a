/*
 * Three independent components that each answer a single engine callback and keep no state between
 * calls.
 */
#include "framework/core/components/device.h"

#include "framework/core/reference_helper.h"
#include "framework/ui/hud/hud.h"
#include "platform/render/screen.h"
#include "platform/scene/type.h"

namespace Tarnwick::Utils {

PLATFORM_TYPE(ActiveByDevice, Component);
PLATFORM_TYPE(ApplicationPauseManager, Component);
PLATFORM_TYPE(ScreenTimeOut, Component);

void ActiveByDevice::Describe(Type<ActiveByDevice>& type) {
    type.Field("mobile", &ActiveByDevice::mobile);
}

void ActiveByDevice::OnFirstFrame() {
    if (!mobile) node().SetActive(false);
}

// The argument is ignored, so going away and coming back both count as a click on the menu.
// Without a current HUD nothing happens.
void ApplicationPauseManager::OnApplicationPause(bool) {
    if (HUD::Hud* hud = Components::ReferenceHelper::currentHud()) hud->MenuClick();
}

void ScreenTimeOut::OnCreate() {
    Screen::KeepAwake();
}

}  // namespace Tarnwick::Utils
