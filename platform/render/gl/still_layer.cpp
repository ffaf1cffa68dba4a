#include "platform/render/gl/still_layer.h"

#include <cstring>

#include <GLES3/gl3.h>

#include "platform/render/camera.h"
#include "platform/render/gl/device_area.h"
#include "platform/render/gl/pixel_order.h"
#include "platform/render/texture.h"

namespace Platform {
namespace {

/// Pictures the batches must stand still for between two drawings of the layer, so that it is not drawn anew in every
/// picture while something at the bottom keeps changing.
constexpr int kQuietPictures = 15;
/// How far, in pixels, what the layer shows may lie from where the camera sees it, and how far while it waits to be
/// drawn anew.
constexpr float kLargestSlip = 0.25f;
constexpr float kLargestSlipWhileWaiting = 0.5f;

/// A plain picture, unclipped, looks the same wherever on the screen it is drawn.
bool CanBeStill(const DrawList::State& state) {
    return state.effect == SpriteEffect() && !state.clip;
}

/// The size of the camera's view on the device.
Vec2 ViewPixels(const Camera& camera) {
    return DeviceArea::Of(camera.pixelRect()).size();
}

std::span<const DrawList::Corner> CornersOf(const DrawList& list, const DrawList::Batch& batch) {
    return list.corners().subspan(static_cast<std::size_t>(batch.first), static_cast<std::size_t>(batch.count));
}

}  // namespace

bool StillLayer::Drawn::IsDrawnAgainBy(const DrawList& list, const DrawList::Batch& batch) const {
    if (batch.state != state || static_cast<std::size_t>(batch.count) != corners.size()) return false;
    if (state.texture) {
        const auto now = state.texture->identity();
        if (texture.expired() || texture.owner_before(now) || now.owner_before(texture)) return false;
        if (state.texture->edits() != edits) return false;
    }
    return std::memcmp(CornersOf(list, batch).data(), corners.data(), corners.size() * sizeof(DrawList::Corner)) == 0;
}

std::size_t StillLayer::Unchanged(const std::vector<Drawn>& drawn, const DrawList& list,
                                  std::span<const DrawList::Batch> batches) {
    std::size_t same = 0;
    while (same < drawn.size() && same < batches.size() && drawn[same].IsDrawnAgainBy(list, batches[same])) ++same;
    return same;
}

std::optional<StillLayer::Copy> StillLayer::Prepare(const DrawList& list, std::size_t covering,
                                                    const BatchDrawer& draw) {
    const auto batches = list.batches().subspan(covering);
    std::size_t bottom = 0;
    while (bottom < batches.size() && CanBeStill(batches[bottom].state)) ++bottom;
    const std::size_t still = Unchanged(lastPicture, list, batches.first(bottom));

    lastPicture.clear();
    for (const DrawList::Batch& batch : batches.first(bottom)) {
        const auto corners = CornersOf(list, batch);
        const Texture* texture = batch.state.texture;
        lastPicture.push_back({batch.state,
                               texture ? texture->identity() : std::weak_ptr<const std::uint64_t>(),
                               texture ? texture->edits() : 0,
                               {corners.begin(), corners.end()}});
    }
    ++picturesSinceRedrawn;

    if (still == 0) return std::nullopt;
    const bool mayRedraw = picturesSinceRedrawn >= kQuietPictures;
    if (auto copy = CopyFor(list, covering, mayRedraw ? kLargestSlip : kLargestSlipWhileWaiting)) return copy;
    if (!mayRedraw) return std::nullopt;
    Redraw(list, batches.first(still), draw);
    return Copy{still, 0};
}

std::optional<StillLayer::Copy> StillLayer::CopyFor(const DrawList& list, std::size_t covering,
                                                    float largestSlip) const {
    if (picture.get() == 0 || Unchanged(inPicture, list, list.batches().subspan(covering)) != inPicture.size()) {
        return std::nullopt;
    }
    const Camera& camera = list.camera();
    const Vec2 size = ViewPixels(camera);
    const Mat4 now = camera.worldToClip();
    if (size != pictureSize || now[0] != drawnThrough[0] || now[1] != drawnThrough[1] || now[2] != drawnThrough[2]) {
        return std::nullopt;
    }
    // Only sliding, by less than the slip allowed: clip space is 2 wide.
    const Vec2 slide = glm::abs(Vec2(now[3]) - Vec2(drawnThrough[3])) * size / 2.0f;
    if (slide.x > largestSlip || slide.y > largestSlip) return std::nullopt;
    return Copy{inPicture.size(), picture.get()};
}

void StillLayer::Redraw(const DrawList& list, std::span<const DrawList::Batch> batches, const BatchDrawer& draw) {
    const Camera& camera = list.camera();
    draw(batches);
    drawnThrough = camera.worldToClip();

    // Kept straight from the view, in the view's own format.
    const DeviceArea view = DeviceArea::Of(camera.pixelRect());
    const Vec2 size = view.size();
    if (picture.get() == 0) picture = GlName(glGenTextures, glDeleteTextures);
    glBindTexture(GL_TEXTURE_2D, picture.get());
    if (size != pictureSize) {
        pictureSize = size;
        PixelOrder::MakeRoomForPicture(view.width, view.height);
    }
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, view.x, view.y, view.width, view.height);
    inPicture.assign(lastPicture.begin(), lastPicture.begin() + static_cast<std::ptrdiff_t>(batches.size()));
    picturesSinceRedrawn = 0;
}

}  // namespace Platform
