/*
 * Bakes the sprites of one sheet into a scratch folder and composes them into one PNG.
 * WritePreview plans the jobs, runs them in an oven and loads the finished sprites. One of two
 * layouts then gives each sprite a corner, and Compose scales and draws them all on one canvas.
 * Corners are in the order of the sprites, which Compose relies on to pair them.
 */
#include "tools/bake/art/preview.h"

#include <algorithm>

#include "tools/bake/art/sprite_jobs.h"
#include "tools/bake/compositing.h"
#include "tools/bake/geometry.h"
#include "tools/bake/oven.h"
#include "tools/bake/scratch_folder.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;

constexpr Platform::Pixel kBacking{0xb9, 0xb4, 0xab, 0xff};
constexpr float kWidestPreview = 1800;  // pixels
constexpr float kGreatestZoom = 1.5F;
constexpr float kGap = 16;

/// The content folder that the sheet lies in; for a sheet from elsewhere, the one in the working directory.
fs::path FindContentFolder(const fs::path& sheet) {
    // Walks up until a folder holds art/defs.svg. For /game/content/art/town/house.svg it tries
    // /game/content/art/town, then /game/content/art, then finds /game/content. The path is made
    // absolute first, or a relative one would run out of parents too early.
    for (fs::path folder = fs::absolute(sheet); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::exists(folder.parent_path() / "art/defs.svg")) return folder.parent_path();
    }
    return "content";
}

// Both layouts answer each sprite's top left corner, y down.

std::vector<glm::vec2> LayInPlace(const std::vector<BakedSprite>& sprites) {
    std::vector<glm::vec2> corners;
    corners.reserve(sprites.size());
    for (const auto& [header, picture] : sprites) {
        // Sheet heights count upwards, so the sign turns: sheetY 100 and top 20 give a y of -120.
        corners.emplace_back(header.sheetX + header.left, -(header.sheetY + header.top));
    }
    return corners;
}

std::vector<glm::vec2> LayInRows(const std::vector<BakedSprite>& sprites) {
    std::vector<glm::vec2> corners;
    glm::vec2 next(0);
    float bottom = 0;
    for (const BakedSprite& sprite : sprites) {
        // A sprite that is too wide for any row still goes at the start of one, thanks to the test
        // of next.x. After a sprite 1000 wide, one of 900 would end at 1016 + 900 = 1916, past
        // 1800, so it starts a new row.
        if (next.x > 0 && next.x + sprite.size().x > kWidestPreview) next = {0, bottom + kGap};
        corners.push_back(next);
        bottom = std::max(bottom, next.y + sprite.size().y);
        next.x += sprite.size().x + kGap;
    }
    return corners;
}

Platform::Bitmap Compose(const std::vector<BakedSprite>& sprites, const std::vector<glm::vec2>& corners) {
    Box all;
    for (std::size_t i = 0; i < sprites.size(); ++i) all.Add(Box{corners[i], corners[i] + sprites[i].size()});
    all = all.Padded(kGap);
    const float zoom = std::min(kGreatestZoom, kWidestPreview / std::max(all.size().x, all.size().y));
    // The conversion cuts off fractions, so the extra 1 keeps the last partial pixel.
    const glm::ivec2 size(all.size() * zoom + 1.F);

    Platform::Bitmap canvas(size.x, size.y, kBacking);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        // Goes back from the corner to the sprite's pivot, undoing the offsets that LayInPlace
        // added. The scaling below flips y, as the sprite counts upwards from its pivot.
        const glm::vec2 pivot = corners[i] - all.min + glm::vec2(-sprites[i].header.left, sprites[i].header.top);
        sprites[i].DrawOn(canvas, Translation(pivot * zoom) * Scaling({zoom, -zoom}));
    }
    return canvas;
}

}  // namespace

std::vector<std::string> WritePreview(const fs::path& sheet, const fs::path& png, PreviewLayout layout) {
    const ScratchFolder baked;
    const std::vector<Job> jobs = PlanSprites({sheet, "sheet", FindContentFolder(sheet), baked.path()});
    Oven oven(baked.path(), OvenSettings::FromEnvironment());
    oven.Run(jobs);
    // Stops before any output is read, because a failed job may have left none.
    if (!oven.errors().empty()) return oven.errors();

    std::vector<BakedSprite> sprites;
    for (const Job& job : jobs) {
        // Other kinds of output among the jobs are passed over.
        if (job.output.ends_with(".sprite")) sprites.emplace_back(baked.path() / job.output);
    }
    Compose(sprites, layout == PreviewLayout::InPlace ? LayInPlace(sprites) : LayInRows(sprites)).SavePng(png);
    return {};
}

}  // namespace Bake
