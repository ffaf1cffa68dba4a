#include "tools/bake/art/sprite_jobs.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/render/sprite_file.h"
#include "tools/bake/art/extent.h"
#include "tools/bake/art/patches.h"
#include "tools/bake/art/rasteriser.h"
#include "tools/bake/art/sheet.h"
#include "tools/bake/art/svg_values.h"

namespace Bake {
namespace {

using namespace Svg;
using namespace Platform;

/// Change it with the way sprites are made, and every sprite is baked anew.
constexpr std::string_view kVersion = "sprite 1\n";

/// Props and characters are baked finer than the stage, to stay crisp on large screens and under a zoom.
constexpr float kFineScale = 1.5F;
constexpr float kLargestFineArea = 640 * 640;
constexpr float kLargestSide = 8192;  // pixels
/// Room for what the measuring does not see, such as a stroke set by a style sheet.
constexpr float kSlack = 4;
/// Room round a cropped area for the ink that a filter carries in from outside.
constexpr float kCropSlack = 24;

/// A `data-` setting of the sprite's group, or else of its sheet.
std::string_view Setting(Element root, const char* name) {
    const std::string_view own = Text(root.last_child(), name);
    return own.empty() ? Text(root, name) : own;
}

std::optional<Box> CropOf(Element root) {
    const std::string_view crop = Setting(root, "data-crop");
    if (crop.empty()) return std::nullopt;
    const std::vector<float> n = Numbers(crop);
    if (n.size() != 4 || n[2] <= 0 || n[3] <= 0) throw std::runtime_error("data-crop must be \"x y width height\"");
    return Box{{n[0], n[1]}, {n[0] + n[2], n[1] + n[3]}};
}

glm::vec2 PivotOf(Element root, const Box& ink) {
    const std::string_view pivot = Setting(root, "data-pivot");
    if (pivot.empty()) return Apply(Transform(Text(root.last_child(), "transform")), {0, 0});
    if (pivot == "center") return (ink.min + ink.max) / 2.F;
    const std::vector<float> n = Numbers(pivot);
    if (n.size() != 2) throw std::runtime_error(R"(data-pivot must be "x y" or "center")");
    return {n[0], n[1]};
}

/// The ink with a clear pixel all round, which keeps the edge smooth when the sprite is turned.
PixelRect Trim(const Bitmap& canvas) {
    const PixelRect ink = FindInk(canvas).value_or(PixelRect{});
    return {ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2};
}

PixelRect ToPixels(const Box& part, const Box& canvas, float scale) {
    const glm::ivec2 corner((part.min - canvas.min) * scale + 0.5F);
    const glm::ivec2 size(part.size() * scale + 0.5F);
    return {corner.x, corner.y, std::max(size.x, 1), std::max(size.y, 1)};
}

void MakeSprite(const std::string& svg, const std::filesystem::path& file) {
    pugi::xml_document document;
    document.load_string(svg.c_str());
    const Element root = document.first_child();
    Box extent = MeasureAndFitFilters(root);
    if (extent.empty()) extent.Add(PivotOf(root, {{0, 0}, {0, 0}}));
    const std::optional<Box> crop = CropOf(root);
    const float usualScale = crop.value_or(extent).area() <= kLargestFineArea ? kFineScale : 1;
    const float scale = Number(Setting(root, "data-scale"), usualScale);
    if (scale <= 0) throw std::runtime_error("data-scale must be above 0");

    Rasteriser rasteriser(root, scale, file.parent_path());
    const Box area = rasteriser.Snapped(crop ? crop->Padded(kCropSlack) : extent.Padded(kSlack));
    if (std::max(area.size().x, area.size().y) * scale > kLargestSide) {
        throw std::runtime_error(fmt::format("{} by {} units is too large: split it, or lower its data-scale",
                                             area.size().x, area.size().y));
    }
    const Bitmap canvas = rasteriser.Render(area);
    const PixelRect kept = crop ? ToPixels(*crop, area, scale) : Trim(canvas);
    const Bitmap picture = canvas.Cropped(kept);

    const glm::vec2 corner = area.min + glm::vec2(kept.x, kept.y) / scale;
    const glm::vec2 pivot = PivotOf(root, {corner, corner + glm::vec2(kept.width, kept.height) / scale});
    // From here on, y points up.
    const SpriteHeader header{.pixelsPerUnit = scale,
                              .left = corner.x - pivot.x,
                              .top = pivot.y - corner.y,
                              .sheetX = pivot.x,
                              .sheetY = -pivot.y,
                              .patches = FindPatches(picture)};
    SpriteFile::Write(file, header, picture);
}

/// A guess in seconds: backdrops are the drawings that are washed.
double CostOf(const Drawing& drawing) {
    return drawing.svg.find("url(#wash)") != std::string::npos ? 1 : 0.05;
}

}  // namespace

std::vector<Job> PlanSprites(const Source& sheet) {
    std::vector<Job> jobs;
    if (sheet.name == "defs") return jobs;

    std::string keys;
    for (const Drawing& drawing : CutSheet(sheet.file, sheet.contentFolder / "art/defs.svg")) {
        const std::string name = drawing.key.empty() ? sheet.name : sheet.name + '#' + drawing.key;
        jobs.push_back({.output = SpriteFile::PathOf(name),
                        .fingerprint = std::string(kVersion) + drawing.svg,
                        .make = [svg = drawing.svg](const auto& file) { MakeSprite(svg, file); },
                        .cost = CostOf(drawing)});
        if (!drawing.key.empty()) keys += drawing.key + '\n';
    }
    jobs.push_back({.output = SpriteFile::IndexPathOf(sheet.name),
                    .fingerprint = keys,
                    .make = [keys](const auto& file) { WriteFile(file, keys); }});
    return jobs;
}

}  // namespace Bake
