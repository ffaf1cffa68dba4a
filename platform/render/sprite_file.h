#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/bitmap.h"

namespace Platform {

/// A piece of a large sprite that has ink. Solid pieces are drawn without blending, and the gaps not at all.
struct SpritePatch {
    PixelRect area;
    bool solid = false;
};

/// All that is known of a baked sprite without unpacking its pixels. Units are world units, y up.
struct SpriteHeader {
    int width = 0, height = 0;  // pixels
    float pixelsPerUnit = 1;
    float left = 0, top = 0;           // the picture's top left corner, seen from the pivot
    float sheetX = 0, sheetY = 0;      // the pivot, seen from the sheet's origin
    std::vector<SpritePatch> patches;  // none: draw the whole picture, blended
};

/// The file that the bake writes for each sprite: a line of text for the header, then the compressed pixels.
/// Reading and writing throw std::runtime_error, naming the file.
namespace SpriteFile {

/// Where the sprite `folder/sheet#key`, or `folder/sheet`, lies below the baked folder.
std::string PathOf(std::string_view spriteName);
/// Where the keys of a sheet are listed, one a line, in drawing order.
std::string IndexPathOf(std::string_view sheetName);

void Write(const std::filesystem::path& file, const SpriteHeader& header, const Bitmap& picture);
/// Also throws when the packed pixels are cut short, though it does not unpack them.
SpriteHeader ReadHeader(const std::filesystem::path& file);
Bitmap ReadPixels(const std::filesystem::path& file);
/// The pixels a band of rows at a time, top first, each as wide as the picture and `rowsAtATime` high, or as high as
/// is left. Only a band is unpacked at once.
void ReadPixels(const std::filesystem::path& file, int rowsAtATime, const std::function<void(Bitmap&& band)>& take);

}  // namespace SpriteFile
}  // namespace Platform
