/*
 * Records which level the current scene is, so that other code can ask without holding a reference
 * to the component.
 */
#include "framework/core/settings/level_settings.h"

#include "framework/core/singleton.h"
#include "platform/render/post/post_profile.h"
#include "platform/scene/type.h"

namespace Tarnwick::Settings {

PLATFORM_TYPE(LevelSettings, Component);

void LevelSettings::Describe(Type<LevelSettings>& type) {
    type.Field("level", &LevelSettings::level)
        .Field("defaultPostProfile", &LevelSettings::defaultPostProfile)
        .ShortForm("level");
}

LevelSettings* LevelSettings::instance() {
    return Utils::Registered<LevelSettings>::instance;
}

Level LevelSettings::currentLevel() {
    return instance() ? instance()->level : Level::None;
}

void LevelSettings::OnCreate() {
    // Assigned outright rather than through `Claim`, so a new scene's component takes over even
    // while the previous one still exists.
    Utils::Registered<LevelSettings>::instance = this;
}

}  // namespace Tarnwick::Settings
