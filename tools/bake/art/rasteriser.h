#pragma once

#include <filesystem>

#include "platform/render/bitmap.h"
#include "tools/bake/art/svg_nodes.h"
#include "tools/bake/geometry.h"

namespace Bake {

/// Turns a drawing's document into pixels with rsvg-convert, rendering no more than the area asked for.
class Rasteriser {
public:
    /// `root` must have had its filters fitted, and is used up. `scratch` is a folder for the files in between.
    Rasteriser(Svg::Element root, float pixelsPerUnit, std::filesystem::path scratch);

    /// `area`, grown to whole pixels.
    Box Snapped(const Box& area) const;
    /// Renders a snapped area of the sheet.
    Platform::Bitmap Render(const Box& area);

private:
    void Prefilter(Svg::Element element, const glm::mat3& parentToSheet, const Box& visible);
    Platform::Bitmap RenderAlone(Svg::Element element, const Box& area) const;
    void ReplaceByPicture(Svg::Element element, const Platform::Bitmap& picture, const Box& area,
                          const glm::mat3& toSheet);
    Platform::Bitmap Convert(Svg::Element document, const Box& area) const;

    Svg::Element root;
    float pixelsPerUnit;
    std::filesystem::path scratch;
    int pictureCount = 0;
};

}  // namespace Bake
