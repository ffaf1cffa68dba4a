#pragma once

#include <vector>

#include "platform/assets/asset.h"
#include "platform/render/post/post_profile.h"
#include "platform/scene/component.h"

namespace Platform {

PLATFORM_ENUM(Antialiasing, None, FastApproximate);

/// Puts a profile in force while it is enabled.
class PostVolume : public Component {
public:
    static void Describe(Type<PostVolume>& type);

    Asset<PostProfile> profile;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Beside a camera: works the profiles in force into all that has been drawn, that camera's share included.
class PostLayer : public Component {
public:
    static void Describe(Type<PostLayer>& type);

    Antialiasing antialiasing = Antialiasing::None;
    /// Antialiasing with fewer samples.
    bool fastMode = false;

    /// The passes for this picture, in order. With none, the picture goes straight to the screen.
    std::vector<PropertySheet> Passes() const;
};

}  // namespace Platform
