#pragma once

#include "framework/core/declarations.h"
#include "framework/core/settings/level.h"

namespace Tarnwick::Settings {

/// Says which level a scene is.
class LevelSettings : public Component {
public:
    static void Describe(Type<LevelSettings>& type);

    /// The latest one created; null outside a level.
    static LevelSettings* instance();
    static LevelSettings* S() { return instance(); }
    /// `None` outside a level.
    static Level currentLevel();

    Level level = Level::None;
    Asset<PostProfile> defaultPostProfile;

protected:
    void OnCreate() override;
};

}  // namespace Tarnwick::Settings
