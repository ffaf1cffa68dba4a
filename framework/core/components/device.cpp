#include "framework/core/components/device.h"

#include "framework/core/loading/loader.h"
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

void ApplicationPauseManager::OnApplicationPause(bool) {
    // The menu stops the game's time, and with it the cover, which would then hide the menu for good.
    if (const auto* cover = Loader::Loader::S(); cover && cover->node().active()) return;
    if (HUD::Hud* hud = Components::ReferenceHelper::currentHud()) hud->MenuClick();
}

void ScreenTimeOut::OnCreate() {
    Screen::KeepAwake();
}

}  // namespace Tarnwick::Utils
