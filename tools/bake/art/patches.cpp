/*
 * Finds where a picture has ink, by scanning its alpha. FindInk gives one bounding rectangle.
 * FindPatches cuts a large picture into square cells, has Judge sort each as empty, partial or
 * solid, joins like cells along a row in FindRuns, and then joins equal runs down the rows. The
 * patches don't overlap, and empty cells belong to none.
 */
#include "tools/bake/art/patches.h"

#include <algorithm>

namespace Bake {
namespace {

using Platform::Bitmap;
using Platform::PixelRect;
using Platform::SpritePatch;

constexpr int kCellSide = 48;
constexpr int kSmallestPatched = 400 * 400;
/// Filtering reads a little beyond a cell, so a cell is judged together with this rim.
constexpr int kRim = 2;
/// Rounding in the filters leaves solid paint a shade short of 255.
constexpr int kSolidAlpha = 253;

enum class Cover { Empty, Partial, Solid };

Cover Judge(const Bitmap& picture, PixelRect cell) {
    // Starting at kSolidAlpha caps the minimum there, so it still equals kSolidAlpha at the end
    // only if no pixel was below 253.
    int least = kSolidAlpha;
    int most = 0;
    // The rim stops at the picture's edge: a cell at 48 reads rows 46 to 97, but one at 0 starts
    // at row 0. What lies outside doesn't make a border cell partial.
    for (int y = std::max(cell.y - kRim, 0); y < std::min(cell.y + cell.height + kRim, picture.height); ++y) {
        for (int x = std::max(cell.x - kRim, 0); x < std::min(cell.x + cell.width + kRim, picture.width); ++x) {
            least = std::min<int>(least, picture.at(x, y).a);
            most = std::max<int>(most, picture.at(x, y).a);
        }
    }
    if (most == 0) return Cover::Empty;
    return least == kSolidAlpha ? Cover::Solid : Cover::Partial;
}

/// The runs of like cells in the row of cells that starts at `top`.
std::vector<SpritePatch> FindRuns(const Bitmap& picture, int top) {
    std::vector<SpritePatch> runs;
    Cover previous = Cover::Empty;
    for (int x = 0; x < picture.width; x += kCellSide) {
        // Cells at the right and bottom edges are cut to fit: a picture 500 wide has ten cells of
        // 48 and one of 20.
        const PixelRect cell{x, top, std::min(kCellSide, picture.width - x), std::min(kCellSide, picture.height - top)};
        const Cover cover = Judge(picture, cell);
        if (cover != Cover::Empty && cover == previous) {
            runs.back().area.width += cell.width;
        } else if (cover != Cover::Empty) {
            runs.push_back({cell, cover == Cover::Solid});
        }
        // Empty cells are remembered too, so a gap ends a run and the next cell starts a new one.
        previous = cover;
    }
    return runs;
}

}  // namespace

std::optional<PixelRect> FindInk(const Bitmap& picture) {
    int left = picture.width, right = -1, top = picture.height, bottom = -1;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.at(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // Without ink, `right` is still -1 and `left` is the width.
    if (right < left) return std::nullopt;
    return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

std::vector<SpritePatch> FindPatches(const Bitmap& picture) {
    std::vector<SpritePatch> patches;
    if (picture.width * picture.height < kSmallestPatched) return patches;
    for (int top = 0; top < picture.height; top += kCellSide) {
        for (const SpritePatch& run : FindRuns(picture, top)) {
            // A patch grows only by a run with the same x, width and solidity that starts right
            // where it ends. Runs 144 wide at x 96 in the rows at 0 and 48 become one patch 96
            // high; a run of another width starts a new patch.
            const auto above = std::ranges::find_if(patches, [&](const SpritePatch& patch) {
                const PixelRect& area = patch.area;
                const bool aligned = area.x == run.area.x && area.width == run.area.width;
                return aligned && patch.solid == run.solid && area.y + area.height == top;
            });
            if (above != patches.end()) {
                above->area.height += run.area.height;
            } else {
                patches.push_back(run);
            }
        }
    }
    return patches;
}

}  // namespace Bake
