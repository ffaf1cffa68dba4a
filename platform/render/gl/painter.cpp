/*
 * Paints all cameras of display 0 into the window or a bitmap. Both ways in lead through
 * `PaintWithBars`, which lets `Paint` draw straight into the destination or, when there are bars,
 * into `framed` first. `Paint` collects the lists and post passes before it draws, because
 * textures and the chain of passes must be set up for the whole picture.
 */
#include "platform/render/gl/painter.h"

#include <GLES3/gl3.h>

#include "platform/render/camera.h"
#include "platform/render/gl/device_area.h"
#include "platform/render/post/post_layer.h"

namespace Platform {

void Painter::PaintWindow(int width, int height, const Rect& picture, Color bars) {
    PaintWithBars(0, width, height, picture, bars);
}

Bitmap Painter::Capture(int width, int height, const Rect& picture, Color bars) {
    const RenderTarget target(width, height);
    PaintWithBars(target.framebuffer(), width, height, picture, bars);
    return target.Read();
}

void Painter::PaintWithBars(unsigned framebuffer, int width, int height, const Rect& picture, Color bars) {
    if (picture == Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}) {
        framed.reset();
        Paint(framebuffer, width, height);
        return;
    }
    // Drawn by itself, the picture is just what a window of its size would show; then it is copied between the bars.
    const DeviceArea area = DeviceArea::Of(picture);
    // Kept from picture to picture, and made anew when the size changes.
    if (!(framed && framed->HasSize(area.width, area.height))) framed.emplace(area.width, area.height);
    Paint(framed->framebuffer(), area.width, area.height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The scissor would limit both the clear and the blit.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glClearColor(bars.r, bars.g, bars.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Moves the read binding alone, so the blit still writes to `framebuffer`. Both rectangles
    // have the same size, so pixels are copied one to one.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framed->framebuffer());
    glBlitFramebuffer(0, 0, area.width, area.height, area.x, area.y, area.x + area.width, area.y + area.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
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
        // With cameras A, B and C where B covers the screen, A's list is dropped at B, and its
        // post passes with it; C is then added as usual. `covering` is cleared too, so that its
        // indices keep matching `lists`.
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
    // The first list's own clear reaches no further than its viewport, so anything outside it is
    // blackened here.
    if (lists.empty() || lists.front().camera().viewport != Rect{0, 0, 1, 1}) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (std::size_t i = 0; i < lists.size(); ++i) {
        drawer.Draw(lists[i], textures, i == 0 || lists[i].camera().clear, covering[i]);
        // A camera's passes change all that has been drawn so far, earlier cameras included, but
        // not what later ones add.
        for (const PropertySheet& pass : passes[i]) post.Run(pass);
    }
}

std::vector<PropertySheet> Painter::PassesOf(const Camera& camera) {
    const PostLayer* layer = camera.node().Get<PostLayer>();
    if (!layer) return {};
    std::vector<PropertySheet> passes = layer->Passes();
    // `Run` needs a program, and the count given to `Begin` must equal the number of runs;
    // otherwise the picture would end in a texture and miss its destination.
    std::erase_if(passes, [this](const PropertySheet& pass) { return !post.CanRun(pass); });
    return passes;
}

}  // namespace Platform
