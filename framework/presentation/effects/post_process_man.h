#pragma once

#include "framework/core/prelude.h"
#include "platform/render/post/post_layer.h"

namespace Platform {
class Camera;
}

namespace Tarnwick::PostProcessing {

/// Switches the post camera's effects by the player's setting, and gives it the level's profile.
class PostProcessMan : public Component {
public:
    static void Describe(Type<PostProcessMan>& type);

    Antialiasing aaMode = Antialiasing::FastApproximate;
    /// The player's setting.
    bool usePostProcessing = true;
    /// Each is taken from the node named "PostCamera" when it is not set.
    Ref<Camera> postCamera;
    Ref<PostVolume> volume;
    Ref<PostLayer> layer;
    Ref<Node> ppGO;

    /// The level's own; none outside a level.
    static Asset<PostProfile> profile();

    /// Changes the player's setting and stores it at once.
    void SetPP(bool value);
    /// Pauses are not counted: one `false` ends any number of them.
    void PausePP(bool pause);
    void SetProfile(Asset<PostProfile> newProfile);
    void UpdatePostProcessing();
    void GetPostCamera();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace Tarnwick::PostProcessing
