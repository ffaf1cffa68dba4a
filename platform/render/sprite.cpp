/*
 * Finds baked sprites and sheet indexes, and builds sprites whose pixels are fetched later. `Load`
 * reads the header at once, but gives the texture a loader that opens the file again whenever
 * pixels are wanted, so the file must stay in place.
 */
#include "platform/render/sprite.h"

#include <fstream>

#include "platform/assets/content.h"

namespace Platform {

Asset<Sprite> Sprite::Load(std::string_view name) {
    const std::filesystem::path file = Content::BakedPath(SpriteFile::PathOf(name));
    if (!std::filesystem::exists(file)) throw ContentError("there is no sprite \"" + std::string(name) + '"');
    return std::make_shared<Sprite>(
        std::string(name), SpriteFile::ReadHeader(file),
        [file](int rowsAtATime, const auto& take) { SpriteFile::ReadPixels(file, rowsAtATime, take); });
}

bool Sprite::Exists(std::string_view name) {
    return std::filesystem::exists(Content::BakedPath(SpriteFile::PathOf(name)));
}

std::vector<std::string> Sprite::KeysOf(std::string_view sheet) {
    std::ifstream index(Content::BakedPath(SpriteFile::IndexPathOf(sheet)));
    if (!index) throw ContentError("there is no art sheet \"" + std::string(sheet) + '"');
    std::vector<std::string> keys;
    for (std::string key; std::getline(index, key);) keys.push_back(key);
    return keys;
}

// `texture_` is declared last and so is built last, when the other members are filled. `this->`
// picks those members, because the parameters of the same name have been moved from.
Sprite::Sprite(std::string name, SpriteHeader header, Texture::Loader loader)
    : name_(std::move(name)),
      header(std::move(header)),
      loader(std::move(loader)),
      // A picture baked at fewer pixels than units is a soft wash that the stage stretches, never shrinks.
      texture_(this->header.width, this->header.height, this->loader, this->header.pixelsPerUnit >= 1) {}

std::string_view Sprite::key() const {
    // With neither mark, npos plus 1 wraps to 0 and the whole name is kept.
    return std::string_view(name_).substr(name_.find_last_of("#/") + 1);
}

Rect Sprite::rect() const {
    const Vec2 size = Vec2(header.width, header.height) / header.pixelsPerUnit;
    return {header.left, header.top - size.y, size.x, size.y};
}

}  // namespace Platform
