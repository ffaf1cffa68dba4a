#pragma once

#include "platform/render/gl/list_drawer.h"
#include "platform/render/gl/post_chain.h"
#include "platform/render/gl/texture_store.h"

namespace Platform {

/// Makes the picture of the running scenes, camera by camera, with the current OpenGL context.
class Painter {
public:
    void PaintWindow(int width, int height) { Paint(0, width, height); }
    Bitmap Capture(int width, int height);

private:
    void Paint(unsigned framebuffer, int width, int height);
    std::vector<PropertySheet> PassesOf(const Camera& camera);

    TextureStore textures;
    ListDrawer drawer;
    PostChain post;
};

}  // namespace Platform
