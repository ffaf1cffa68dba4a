/*
 * Registers the post effect type and describes the fields of a profile and its lens distortion,
 * the settings that PostLayer::Passes turns into passes.
 */
#include "platform/render/post/post_profile.h"

#include "platform/scene/type.h"

namespace Platform {

PLATFORM_TYPE(PostEffect, Object);

void LensDistortion::Describe(Type<LensDistortion>& type) {
    type.Field("intensity", &LensDistortion::intensity)
        .Field("centerX", &LensDistortion::centerX)
        .Field("centerY", &LensDistortion::centerY);
}

void PostProfile::Describe(Type<PostProfile>& type) {
    type.Field("lensDistortion", &PostProfile::lensDistortion).Field("effects", &PostProfile::effects);
}

}  // namespace Platform
