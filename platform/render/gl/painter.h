#pragma once

#include <optional>

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/render/gl/list_drawer.h"
#include "platform/render/gl/post_chain.h"
#include "platform/render/gl/render_target.h"
#include "platform/render/gl/texture_store.h"

namespace Platform {

/// Makes the picture of the running scenes, camera by camera, with the current OpenGL context.
class Painter {
public:
    /// `picture` is where in the window the scenes are drawn, in whole pixels; the rest is painted `bars`.
    void PaintWindow(int width, int height, const Rect& picture, Color bars);
    Bitmap Capture(int width, int height, const Rect& picture, Color bars);

private:
    void PaintWithBars(unsigned framebuffer, int width, int height, const Rect& picture, Color bars);
    void Paint(unsigned framebuffer, int width, int height);
    std::vector<PropertySheet> PassesOf(const Camera& camera);

    TextureStore textures;
    ListDrawer drawer;
    PostChain post;
    /// The picture, while there are bars round it.
    std::optional<RenderTarget> framed;
};

}  // namespace Platform
