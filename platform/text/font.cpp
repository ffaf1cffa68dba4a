#include "platform/text/font.h"

#include <map>

#include "platform/scene/type.h"
#include "platform/text/font_face.h"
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

private:
    FontFace& Face(const std::string& name) {
        const Data face = listing.Require("faces").Require(name);
        face.AllowOnly({"file", "index"});
        return faces.try_emplace(name, face.Require("file").text(), face["index"].Or(0)).first->second;
    }

    Data listing = Data::Load("text/fonts.yaml");
    std::map<std::string, FontFace> faces;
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
