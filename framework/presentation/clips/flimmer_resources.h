#pragma once

// Components that a puppet names as its `textureSource`, to be drawn from another sheet than its design's.

#include "framework/core/prelude.h"
#include "platform/clips/puppet_textures.h"

namespace Tarnwick::Flimmers {

/// An asset that names a sheet, so that several scenes can change theirs in one place.
struct FlimmerResourceLink {
    static void Describe(Type<FlimmerResourceLink>& type);

    Asset<PuppetTextures> FlimmerTexturesResource() const { return resource; }

    Asset<PuppetTextures> resource;
};

/// Offers the sheet that a link names.
class FlimmerResourceLinker : public Component, public IPuppetTextureSource {
public:
    static void Describe(Type<FlimmerResourceLinker>& type);

    Asset<FlimmerResourceLink> resourceLink;

    Asset<PuppetTextures> GetCustomResource(std::string_view name) const override;
};

/// Offers the sheet that the scene names.
class FlimmerAnimatorResourceLoader : public Component, public IPuppetTextureSource {
public:
    static void Describe(Type<FlimmerAnimatorResourceLoader>& type);

    Asset<PuppetTextures> preloadedResource;

    Asset<PuppetTextures> GetCustomResource(std::string_view) const override { return preloadedResource; }
};

}  // namespace Tarnwick::Flimmers
