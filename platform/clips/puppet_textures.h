#pragma once

#include <string>
#include <string_view>

#include "platform/assets/asset.h"

namespace Platform {

/// Other drawings for a puppet: a sheet whose groups stand in for those of the same name. A scene writes its name.
struct PuppetTextures {
    static Asset<PuppetTextures> Load(std::string_view sheet);

    std::string sheet;
};

/// Chooses the drawings of the puppets that name it.
class IPuppetTextureSource {
public:
    virtual ~IPuppetTextureSource() = default;

    /// `name` is the sheet that the puppet was designed with. Null keeps that one.
    virtual Asset<PuppetTextures> GetCustomResource(std::string_view name) const = 0;
};

}  // namespace Platform
