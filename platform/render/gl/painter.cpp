#include "platform/render/gl/painter.h"

#include <GLES3/gl3.h>

#include "platform/render/camera.h"
#include "platform/render/post/post_layer.h"

namespace Platform {

Bitmap Painter::Capture(int width, int height) {
    const RenderTarget target(width, height);
    Paint(target.framebuffer(), width, height);
    return target.Read();
}

void Painter::Paint(unsigned framebuffer, int width, int height) {
    std::vector<DrawList> lists;
    std::vector<std::optional<std::size_t>> covering;
    drawer.BeginPicture();
    for (const Camera* camera : Camera::all()) {
        if (camera->targetDisplay != 0) continue;
        lists.push_back(DrawList::Of(*camera));
        // What an opaque picture over the whole screen hides need not be drawn, in any camera.
        const std::optional<std::size_t> cover = lists.back().CoveringBatch();
        if (cover && camera->viewport == Rect{0, 0, 1, 1}) {
            lists.erase(lists.begin(), lists.end() - 1);
            covering.clear();
        }
        covering.push_back(cover);
    }
    std::vector<std::vector<PropertySheet>> passes;
    int passCount = 0;
    for (const DrawList& list : lists) {
        passes.push_back(PassesOf(list.camera()));
        passCount += static_cast<int>(passes.back().size());
    }
    textures.Prepare(lists);

    post.Begin(framebuffer, width, height, passCount);
    if (lists.empty() || lists.front().camera().viewport != Rect{0, 0, 1, 1}) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (std::size_t i = 0; i < lists.size(); ++i) {
        drawer.Draw(lists[i], textures, i == 0 || lists[i].camera().clear, covering[i]);
        for (const PropertySheet& pass : passes[i]) post.Run(pass);
    }
}

std::vector<PropertySheet> Painter::PassesOf(const Camera& camera) {
    const PostLayer* layer = camera.node().Get<PostLayer>();
    if (!layer) return {};
    std::vector<PropertySheet> passes = layer->Passes();
    std::erase_if(passes, [this](const PropertySheet& pass) { return !post.CanRun(pass); });
    return passes;
}

}  // namespace Platform
