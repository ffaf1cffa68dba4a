/*
 * Turns a font file into shaped glyphs and coverage bitmaps: HarfBuzz picks and places the glyphs,
 * and FreeType draws them. Has, Shape and Rasterize go through FontFace::Open, which makes the one
 * attempt to load the file and keeps the handles for later calls. The glyph index that Shape
 * returns is what Rasterize takes, since both libraries read the same face of the same file.
 */
#include "platform/text/font_face.h"

#include <span>
#include <string>
#include <utility>

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H

#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/core/log.h"
#include "platform/text/system_fonts.h"

namespace Platform {

/// HarfBuzz maps the file, and FreeType reads the same mapping, so only the pages in use take memory.
struct FontFace::Handles {
    // Order matters: members are destroyed last to first, so the FreeType face goes before its
    // library, and both before the bytes that they read without a copy.
    Handle<hb_blob_t, hb_blob_destroy> mapping;
    Handle<hb_font_t, hb_font_destroy> shaper;
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    Handle<FT_FaceRec_, FT_Done_Face> outlines;

    bool Open(const std::filesystem::path& path, int index) {
        mapping.reset(hb_blob_create_from_file_or_fail(path.c_str()));
        FT_Library newLibrary = nullptr;
        if (!mapping || FT_Init_FreeType(&newLibrary) != 0) return false;
        library.reset(newLibrary);

        unsigned length = 0;
        const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(mapping.get(), &length));
        FT_Face newFace = nullptr;
        if (FT_New_Memory_Face(library.get(), bytes, length, index, &newFace) != 0) return false;
        outlines.reset(newFace);

        const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(mapping.get(), index));
        // The font takes its own reference to the face, and its scale starts as the face's units
        // per em, which Shape divides by.
        shaper.reset(hb_font_create(face.get()));
        return true;
    }
};

FontFace::FontFace(std::filesystem::path file, int index) : file(std::move(file)), index(index) {}

FontFace::~FontFace() = default;

FontFace::Handles* FontFace::Open() {
    // Marked before the attempt, so a failure is neither retried nor logged again.
    if (!std::exchange(triedToOpen, true)) {
        handles = std::make_unique<Handles>();
        const auto path = file.is_absolute() ? file : Engine::Get<SystemFonts>().Find(file);
        if (!handles->Open(path, index)) {
            Log::Error("The font {} is not installed, or cannot be read", file.string());
            handles.reset();
        }
    }
    return handles.get();
}

bool FontFace::Has(char32_t character) {
    // Index 0 is the glyph for missing characters.
    return Open() && FT_Get_Char_Index(handles->outlines.get(), character) != 0;
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view run, bool rightToLeft) {
    if (!Open()) return {};
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    const std::vector<hb_codepoint_t> characters(run.begin(), run.end());
    const auto length = static_cast<int>(characters.size());
    // Clusters are set to indexes into the run, which later become `character`.
    hb_buffer_add_codepoints(buffer.get(), characters.data(), length, 0, length);
    hb_buffer_set_direction(buffer.get(), rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));  // the same in every locale
    // Fills in only what is still unset, here the script.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(handles->shaper.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), &count);
    const float em = handles->outlines->units_per_EM;
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        // With 1000 units to the em, an advance of 600 becomes 0.6.
        glyphs.push_back({.index = infos[i].codepoint,
                          .character = infos[i].cluster,
                          .offset = Vec2(places[i].x_offset, places[i].y_offset) / em,
                          .advance = static_cast<float>(places[i].x_advance) / em});
    }
    return glyphs;
}

GlyphBitmap FontFace::Rasterize(std::uint32_t glyph, int pixelSize) {
    if (!Open()) return {};
    FT_Face face = handles->outlines.get();
    // The size stays set on the face between calls, so it is set again before each load.
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0) return {};
    // Unhinted outlines keep their proportions from size to size, and bitmaps embedded in the font
    // are passed over.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width),
                       static_cast<int>(source.rows),
                       face->glyph->bitmap_left,
                       face->glyph->bitmap_top,
                       {}};
    for (std::ptrdiff_t y = 0; y < bitmap.height; ++y) {
        // Rows may be padded, with `pitch` bytes from one to the next, so each is copied alone to
        // leave `coverage` tightly packed.
        const std::span row(source.buffer + y * source.pitch, source.width);
        bitmap.coverage.insert(bitmap.coverage.end(), row.begin(), row.end());
    }
    return bitmap;
}

}  // namespace Platform
