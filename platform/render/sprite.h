#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/math/geometry.h"
#include "platform/render/sprite_file.h"
#include "platform/render/texture.h"

namespace Platform {

/// A drawing from an art sheet, named "folder/sheet#key". Loading one reads only its measurements.
/// Take it as an `Asset<Sprite>` field or from `LoadAsset<Sprite>(name)`: one name is then one object.
class Sprite {
public:
    static Asset<Sprite> Load(std::string_view name);
    static bool Exists(std::string_view name);
    /// The keys of a sheet's groups, in drawing order. Throws `ContentError` when there is no such sheet.
    static std::vector<std::string> KeysOf(std::string_view sheet);

    Sprite(std::string name, SpriteHeader header, Texture::Loader loader);

    const std::string& name() const { return name_; }
    /// The name without its folder and sheet: what follows the "#", or else the last "/".
    std::string_view key() const;

    /// Where the picture lies round the pivot, in units.
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    /// Where the pivot lies on the sheet, y up.
    Vec2 sheetPosition() const { return {header.sheetX, header.sheetY}; }

    /// The sprite fills all of it.
    const Texture& texture() const { return texture_; }
    std::span<const SpritePatch> patches() const { return header.patches; }
    /// Unpacks the pixels anew.
    Bitmap ReadPixels() const { return Texture::Whole(loader); }
    float pixelsPerUnit() const { return header.pixelsPerUnit; }

private:
    std::string name_;
    SpriteHeader header;
    Texture::Loader loader;
    Texture texture_;
};

}  // namespace Platform
