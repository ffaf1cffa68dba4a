/*
 * Draws each glyph once per stock size into shared pages and hands back where it lies, both round
 * the pen and on the page. Find caches what Add makes, Add asks Reserve for room, and in the
 * layout phase ForgetWhenFull drops everything together once there are too many pages.
 */
#include "platform/text/glyph_atlas.h"

#include "platform/core/engine.h"
#include "platform/text/font_face.h"

namespace Platform {
namespace {

constexpr int kPageSize = 512;
constexpr std::size_t kMostPages = 8;
constexpr int kPadding = 2;
constexpr float kSmallestSize = 8;
constexpr float kLargestSize = 192;
constexpr float kSizesPerDoubling = 4;

/// Text that grows or shrinks must not need new pictures every frame, so only some sizes are made.
int StockSize(float pixelSize) {
    // Rounds up to a quarter of a doubling: for 30, log2 is 4.91, times 4 is 19.6, raised to 20,
    // and 2^(20/4) is 32. In the same way 33 becomes 38.
    const float steps = std::log2(std::clamp(pixelSize, kSmallestSize, kLargestSize)) * kSizesPerDoubling;
    return RoundToInt(std::exp2(std::ceil(steps) / kSizesPerDoubling));
}

}  // namespace

GlyphAtlas::GlyphAtlas() {
    Engine::on(Phase::Layout).Add(this, &GlyphAtlas::ForgetWhenFull);
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(FontFace& face, std::uint32_t index, float pixelSize) {
    const int size = StockSize(pixelSize);
    const auto [entry, isNew] = glyphs.try_emplace({&face, index, size});
    if (isNew) entry->second = Add(face, index, size);
    return entry->second;
}

GlyphAtlas::Glyph GlyphAtlas::Add(FontFace& face, std::uint32_t index, int pixelSize) {
    const GlyphBitmap ink = face.Rasterize(index, pixelSize);
    // The empty glyph is cached as well, so Rasterize is not run for it again until the cache is
    // cleared.
    if (ink.coverage.empty() || std::max(ink.width, ink.height) + 2 * kPadding > kPageSize) return {};

    // May open a new page, so it has to come before `pages.back()`.
    const PixelRect place = Reserve(ink.width + 2 * kPadding, ink.height + 2 * kPadding);
    Bitmap& page = pages.back().Edit();
    auto coverage = ink.coverage.begin();
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x, ++coverage) {
            page.at(place.x + kPadding + x, place.y + kPadding + y) = {*coverage, *coverage, *coverage, *coverage};
        }
    }

    // One clear pixel round the ink lets its edge fade out.
    const Vec2 size(ink.width + 2, ink.height + 2);
    const Vec2 bottomLeft(ink.left - 1, ink.top - ink.height - 1);
    const Vec2 onPage(place.x + kPadding - 1, place.y + kPadding - 1);
    const auto em = static_cast<float>(pixelSize);
    const float side = kPageSize;
    return {&pages.back(), Rect::FromMinMax(bottomLeft / em, (bottomLeft + size) / em),
            Rect::FromMinMax(onPage / side, (onPage + size) / side)};
}

PixelRect GlyphAtlas::Reserve(int width, int height) {
    // `row.width` is the next free x, and a new row starts below the tallest glyph of the last.
    if (row.width + width > kPageSize) row = {0, row.y + row.height, 0, 0};
    if (pages.empty() || row.y + height > kPageSize) {
        pages.emplace_back(Bitmap(kPageSize, kPageSize));
        row = {};
    }
    const PixelRect place{row.width, row.y, width, height};
    row.width += width;
    row.height = std::max(row.height, height);
    return place;
}

void GlyphAtlas::ForgetWhenFull() {
    if (pages.size() <= kMostPages) return;
    // Entries point into `pages`, so both go together; references from Find end here.
    glyphs.clear();
    pages.clear();
}

}  // namespace Platform
