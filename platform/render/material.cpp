/*
 * Reads a material's settings from data and keeps its named numbers, colours and keywords. Read
 * stores underscored entries through the same setters that code uses. Numbers and colours live in
 * separate maps, so one name can hold both.
 */
#include "platform/render/material.h"

#include "platform/render/sprite.h"
#include "platform/scene/type.h"

namespace Platform {

void Material::Read(const Data& data, LoadContext& context) {
    // The short form sets the shading alone and leaves the rest as it was.
    if (data.isScalar()) {
        shading = data.As<Shading>();
        return;
    }
    for (const auto& [key, value] : data.entries()) {
        if (key == "shading") {
            shading = value.As<Shading>();
        } else if (key == "texture") {
            ReadValue(value, texture, context);
        } else if (key == "textureOffset") {
            textureOffset = value.As<Vec2>();
        } else if (key == "textureScale") {
            textureScale = value.As<Vec2>();
        } else if (key == "keywords") {
            // Keywords are only switched on here; those already set stay.
            for (const Data& keyword : value.items()) SetKeyword(keyword.text(), true);
        } else if (!key.starts_with('_')) {
            value.Fail("a material has no \"" + key + '"');
        } else if (value.isList() || value.text().starts_with('#')) {
            // The value's form decides its kind: a list or "#fff" is a colour, 0.5 a number.
            SetColor(key, value.As<Color>());
        } else {
            SetFloat(key, value.As<float>());
        }
    }
}

// The fallback is returned without being stored.
float Material::GetFloat(std::string_view name, float fallback) const {
    const auto found = floats.find(name);
    return found == floats.end() ? fallback : found->second;
}

void Material::SetFloat(std::string_view name, float value) {
    floats[std::string(name)] = value;
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    const auto found = colors.find(name);
    return found == colors.end() ? fallback : found->second;
}

void Material::SetColor(std::string_view name, Color value) {
    colors[std::string(name)] = value;
}

void Material::SetKeyword(std::string_view keyword, bool on) {
    if (on) {
        keywords.emplace(keyword);
    } else {
        keywords.erase(std::string(keyword));
    }
}

}  // namespace Platform
