/*
 * Switches two signs each frame, one by whether the preferences are failing, the other by a
 * deadline that a failed load sets.
 */
#include "framework/ui/hud/trouble_signs.h"

#include "framework/core/loading/scene_loader.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/type.h"
#include "platform/time/time.h"

namespace Tarnwick::HUD {

PLATFORM_TYPE(TroubleSigns, Component);

void TroubleSigns::Describe(Type<TroubleSigns>& type) {
    type.Field("unsaved", &TroubleSigns::unsaved)
        .Field("unopened", &TroubleSigns::unopened)
        .Field("unopenedTime", &TroubleSigns::unopenedTime);
}

void TroubleSigns::OnCreate() {
    // Each failure sets the deadline anew. With unopenedTime 6, failures at 100 and 104 keep the
    // sign up until 110.
    Utils::SceneLoader::onLoadFailed().Add(
        this, [this](Settings::Level) { unopenedUntil = Time::unscaledNow() + unopenedTime; });
}

void TroubleSigns::OnFrame() {
    if (unsaved) unsaved->SetActive(Prefs::Failing());
    if (unopened) unopened->SetActive(Time::unscaledNow() < unopenedUntil);
}

}  // namespace Tarnwick::HUD
