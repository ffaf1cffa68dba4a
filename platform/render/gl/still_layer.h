#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/gl/render_target.h"

namespace Platform {

/// The bottom of a camera's picture while it stands still, such as a backdrop and what lies on it, drawn once into a
/// picture of the view's own size and then copied pixel for pixel while the camera sways: a software rasterizer copies
/// pixels many times quicker than it blends them. What moves, and what is drawn above it, is drawn as ever.
class StillLayer {
public:
    /// Pixels round the view, for the camera to sway into before the picture is drawn anew.
    static constexpr int kMargin = 32;

    /// Draws `batches` into the bound framebuffer seen through `worldToClip`.
    using BatchDrawer = std::function<void(std::span<const DrawList::Batch> batches, const Mat4& worldToClip)>;

    /// The copy to make of the layer: where to put its picture in clip space, and how many batches it stands for.
    struct Copy {
        Rect place;
        std::size_t batches = 0;
        unsigned texture = 0;
    };

    /// Looks at the list's batches from `covering` on, the first of which hides all below it. When the batches at the
    /// bottom have stood still since the last picture, and the camera has only slid by whole pixels, tells how to copy
    /// them, drawing them anew through `draw` if they or the camera changed; otherwise all must be drawn.
    std::optional<Copy> Prepare(const DrawList& list, std::size_t covering, const BatchDrawer& draw);

private:
    /// What a batch drew, to tell whether it draws the same again.
    struct Drawn {
        DrawList::State state;
        std::weak_ptr<const std::uint64_t> texture;
        std::uint64_t edits = 0;
        std::vector<DrawList::Corner> corners;

        bool IsDrawnAgainBy(const DrawList& list, const DrawList::Batch& batch) const;
    };

    /// How many of `batches` draw what `drawn` did.
    static std::size_t Unchanged(const std::vector<Drawn>& drawn, const DrawList& list,
                                 std::span<const DrawList::Batch> batches);
    /// `largestSlip` in pixels.
    std::optional<Copy> CopyFor(const DrawList& list, std::size_t covering, float largestSlip) const;
    void Redraw(const DrawList& list, std::span<const DrawList::Batch> batches, const BatchDrawer& draw);

    std::vector<Drawn> lastPicture;  ///< the still batches of the last picture
    std::vector<Drawn> inPicture;    ///< those that the layer's picture holds
    std::optional<RenderTarget> picture;
    Mat4 drawnThrough{1};  ///< the camera's world to clip space when the picture was drawn
    Vec2 viewSize{0};      ///< in pixels
    int picturesSinceRedrawn = 0;
};

}  // namespace Platform
