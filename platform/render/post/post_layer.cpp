/*
 * Gathers the full-picture passes for a layer from the volumes that are enabled. Volumes enter and
 * leave a shared roster as they are switched on and off, and Passes walks it in the roster's
 * order. Within a volume the lens comes before the custom effects; antialiasing comes last, after
 * all volumes.
 */
#include "platform/render/post/post_layer.h"

#include "platform/scene/roster.h"
#include "platform/scene/type.h"

namespace Platform {

PLATFORM_TYPE(PostVolume, Component);
PLATFORM_TYPE(PostLayer, Component);

void PostVolume::Describe(Type<PostVolume>& type) {
    type.Field("profile", &PostVolume::profile).ShortForm("profile");
}

void PostVolume::OnEnable() {
    Roster<PostVolume>::Join(*this);
}

void PostVolume::OnDisable() {
    Roster<PostVolume>::Leave(*this);
}

void PostLayer::Describe(Type<PostLayer>& type) {
    type.Field("antialiasing", &PostLayer::antialiasing).Field("fastMode", &PostLayer::fastMode);
}

// Calls Render on the effects, so it is to be asked once for each picture.
std::vector<PropertySheet> PostLayer::Passes() const {
    std::vector<PropertySheet> passes;
    if (!activeAndEnabled()) return passes;

    for (const PostVolume* volume : Roster<PostVolume>::members()) {
        if (!volume->profile) continue;
        // Zero intensity adds no pass.
        if (const auto& lens = volume->profile->lensDistortion; lens && lens->intensity != 0) {
            passes.push_back(
                {"lens", {{"intensity", lens->intensity}, {"center", Vec4(lens->centerX, lens->centerY, 0, 0)}}});
        }
        for (const auto& effect : volume->profile->effects) passes.push_back(effect->Render());
    }
    if (antialiasing == Antialiasing::FastApproximate) {
        passes.push_back({"antialias"});
        if (fastMode) passes.back().keywords.emplace("FAST");
    }
    return passes;
}

}  // namespace Platform
