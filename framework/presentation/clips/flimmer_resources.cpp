/*
 * Registers and describes the components that supply a puppet's sheet, one by way of a shared link
 * asset and one from its own field.
 */
#include "framework/presentation/clips/flimmer_resources.h"

#include "platform/scene/type.h"

namespace Tarnwick::Flimmers {

PLATFORM_TYPE(FlimmerResourceLinker, Component);
PLATFORM_TYPE(FlimmerAnimatorResourceLoader, Component);

void FlimmerResourceLink::Describe(Type<FlimmerResourceLink>& type) {
    type.Field("resource", &FlimmerResourceLink::resource);
}

void FlimmerResourceLinker::Describe(Type<FlimmerResourceLinker>& type) {
    type.Field("resourceLink", &FlimmerResourceLinker::resourceLink).ShortForm("resourceLink");
}

Asset<PuppetTextures> FlimmerResourceLinker::GetCustomResource(std::string_view) const {
    // Every name gets the same sheet, or null without a link. The link is followed at each call,
    // so a changed one counts from the next request.
    return resourceLink ? resourceLink->FlimmerTexturesResource() : nullptr;
}

void FlimmerAnimatorResourceLoader::Describe(Type<FlimmerAnimatorResourceLoader>& type) {
    type.Field("preloadedResource", &FlimmerAnimatorResourceLoader::preloadedResource).ShortForm("preloadedResource");
}

}  // namespace Tarnwick::Flimmers
