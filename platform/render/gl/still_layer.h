#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/gl/gl_name.h"

namespace Platform {

/// The bottom of a camera's picture while it stands still, such as a backdrop and what lies on it, kept as a picture of
/// the view and copied back pixel for pixel while the camera sways by less than a pixel: a software rasterizer copies
/// pixels many times quicker than it blends them. What moves, and what is drawn above it, is drawn as ever.
class StillLayer {
public:
    /// Draws `batches` into the view, as the camera sees them.
    using BatchDrawer = std::function<void(std::span<const DrawList::Batch> batches)>;

    /// How the layer stands for the batches at the bottom.
    struct Copy {
        std::size_t batches = 0;
        /// The picture to copy into the view; none when the batches were just drawn there, and kept.
        unsigned texture = 0;
    };

    /// Looks at the list's batches from `covering` on, the first of which hides all below it. When the batches at the
    /// bottom have stood still since the last picture, and the camera has hardly moved, tells how the layer stands for
    /// them, having drawn them through `draw` and kept them if they or the camera changed; otherwise all must be drawn.
    /// The view is the bound framebuffer's.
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
    GlName picture;
    Vec2 pictureSize{0};   ///< in pixels
    Mat4 drawnThrough{1};  ///< the camera's world to clip space when the picture was drawn
    int picturesSinceRedrawn = 0;
};

}  // namespace Platform
