#include "platform/text/font.h"

#include <map>
#include <ranges>
#include <unordered_map>
#include <utility>

#include "platform/core/log.h"
#include "platform/scene/type.h"
#include "platform/text/font_face.h"
#include "platform/text/system_fonts.h"
#include "platform/text/utf8.h"

namespace Platform {
namespace {

/// The fonts that the content lists, and the faces they share.
class FontCatalogue {
public:
    std::vector<FontFace*> FacesOf(std::string_view font) {
        std::vector<FontFace*> found;
        for (const Data& name : listing.Require("fonts").Require(font).items()) found.push_back(&Face(name.text()));
        if (found.empty()) listing["fonts"][font].Fail("a font needs at least one face");
        return found;
    }

    /// The face that the desktop draws a character with that none of a font's own faces has, as where they are not
    /// installed; null when no typeface has it.
    FontFace* FallbackFor(char32_t character) {
        const auto [known, asked] = fallbacks.try_emplace(character, nullptr);
        if (!asked) return known->second;
        // One taken already keeps a word in one hand, and spares the desktop a search for every character.
        for (FontFace& face : std::views::values(fallbackFaces)) {
            if (face.Has(character)) return known->second = &face;
        }
        const auto match = Engine::Get<SystemFonts>().Covering(character);
        if (!match) return nullptr;
        const auto [face, made] = fallbackFaces.try_emplace({match->file, match->index}, match->file, match->index);
        if (made) {
            Log::Warning("What the game's own typefaces cannot draw is drawn in {} ({})", match->name,
                         match->file.string());
        }
        if (face->second.Has(character)) known->second = &face->second;
        return known->second;
    }

private:
    FontFace& Face(const std::string& name) {
        const Data face = listing.Require("faces").Require(name);
        face.AllowOnly({"file", "index"});
        return faces.try_emplace(name, face.Require("file").text(), face["index"].Or(0)).first->second;
    }

    Data listing = Data::Load("text/fonts.yaml");
    std::map<std::string, FontFace> faces;
    std::map<std::pair<std::filesystem::path, int>, FontFace> fallbackFaces;
    std::unordered_map<char32_t, FontFace*> fallbacks;
};

}  // namespace

Asset<Font> Font::Load(std::string_view name) {
    return std::make_shared<Font>(Engine::Get<FontCatalogue>().FacesOf(name));
}

Asset<Font> Font::Default() {
    return LoadAsset<Font>("default");
}

Font::Font(std::vector<FontFace*> faces) : faces(std::move(faces)) {}

FontFace& Font::FaceFor(char32_t character) const {
    FontFace* face = Find(character);
    if (!face) face = Engine::Get<FontCatalogue>().FallbackFor(character);
    return face ? *face : *faces.front();
}

std::string Font::Missing(std::string_view text) const {
    std::u32string missing = DecodeUtf8(text);
    std::erase_if(missing, [this](char32_t character) { return character == U'\n' || Find(character); });
    return EncodeUtf8(missing);
}

FontFace* Font::Find(char32_t character) const {
    const auto face = std::ranges::find_if(faces, [character](FontFace* each) { return each->Has(character); });
    return face != faces.end() ? *face : nullptr;
}

}  // namespace Platform
