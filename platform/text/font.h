#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"

namespace Platform {

class FontFace;

/// A lettering: typefaces in order of preference, each character taken from the first that has it. They are listed by
/// name in "text/fonts.yaml". A face is not opened until a character has been missed by all before it. A character
/// that none of them has, as when they are not installed, is taken from the typeface that the desktop would draw it
/// with.
class Font {
public:
    static Asset<Font> Load(std::string_view name);
    static Asset<Font> Default();

    explicit Font(std::vector<FontFace*> faces);

    /// The first face that has the character; when none has, the desktop's choice, and when there is none, the first.
    FontFace& FaceFor(char32_t character) const;
    /// The characters of a text that none of the font's own faces can draw.
    std::string Missing(std::string_view text) const;

private:
    FontFace* Find(char32_t character) const;

    std::vector<FontFace*> faces;  ///< Shared between fonts, and kept for the whole run.
};

}  // namespace Platform
