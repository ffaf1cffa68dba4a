/*
 * Turns a draw list into OpenGL calls. `Draw` uploads the list's corners to one vertex buffer,
 * then `DrawBatches` sets texture, program, blending and scissor from each batch's state and draws
 * its range of corners. For a clearing orthographic camera with a covering batch, a kept copy may
 * stand in for the first of the batches left. `BeginPicture` belongs before a picture's `Draw`
 * calls, as its count tells which copies are still in use.
 */
#include "platform/render/gl/list_drawer.h"

#include <array>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "platform/render/camera.h"
#include "platform/render/gl/device_area.h"
#include "platform/render/gl/sprite_shaders.h"
#include "platform/render/gl/texture_store.h"

namespace Platform {
namespace {

using Corner = DrawList::Corner;

/// For `glViewport` and `glScissor`.
void SetArea(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& area) {
    const DeviceArea pixels = DeviceArea::Of(area);
    set(pixels.x, pixels.y, pixels.width, pixels.height);
}

// Colours are premultiplied, so the source factor is one in both blended modes. With `Over`, a
// pixel of alpha 0.25 is added to 0.75 of what lies beneath; with `Add`, to all of it.
void SetBlend(DrawList::Blend blend) {
    if (blend == DrawList::Blend::Replace) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, blend == DrawList::Blend::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void SetClip(const std::optional<Rect>& clip) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    SetArea(glScissor, *clip);
}

// Uniforms go to the program in use, so `Use` must come first. With OUTLINE at 0 the shader does
// not read `outline` and `outlineReach`, and setting them does nothing.
void SetEffect(const Program& program, const DrawList::State& state, const Rect& view) {
    const SpriteEffect& effect = state.effect;
    program.Set("opening", effect.opening);
    program.Set("whiteness", effect.whiteness);
    program.Set("glow", effect.glow);
    program.Set("contrast", effect.contrast);
    program.Set("brightness", effect.brightness);
    program.Set("negative", effect.negative ? 1.0f : 0.0f);
    program.Set("pictureAlpha", effect.hidePicture ? 0.0f : 1.0f);
    program.Set("outline", Vec4(effect.outline.r, effect.outline.g, effect.outline.b, effect.outline.a));
    program.Set("outlineReach", state.outlineReach);
    program.Set("view", Vec4(view.min(), view.size()));
}

// `index` matches a `layout(location)` in `kVertex`. GL_TRUE scales the colour's bytes to 0..1, so
// 255 arrives as 1.0; float attributes are unaffected.
void SetAttribute(GLuint index, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
    glVertexAttribPointer(index, count, type, GL_TRUE, sizeof(Corner), reinterpret_cast<const void*>(offset));
}

/// A software rasterizer draws two triangles that make a rectangle on a fast path of its own, which places what is seen
/// in perspective wrongly. Every other triangle is turned the other way round, which keeps it from pairing them and
/// changes nothing else, as no side of a triangle is hidden.
std::vector<DrawList::Corner> Unsquared(std::span<const DrawList::Corner> corners) {
    std::vector<DrawList::Corner> turned(corners.begin(), corners.end());
    // Twelve corners are four triangles: this swaps corners 4 and 5, then 10 and 11, and so turns
    // the second and the fourth.
    for (std::size_t second = 3; second + 2 < turned.size(); second += 6)
        std::swap(turned[second + 1], turned[second + 2]);
    return turned;
}

}  // namespace

ListDrawer::ListDrawer()
    : layout(glGenVertexArrays, glDeleteVertexArrays),
      buffer(glGenBuffers, glDeleteBuffers),
      plain(SpriteShaders::kVertex, SpriteShaders::kPlain),
      untinted(SpriteShaders::kVertex, SpriteShaders::kUntinted),
      colour(SpriteShaders::kVertex, SpriteShaders::kColour) {
    glDisable(GL_DITHER);
    // The vertex array records the buffer that is bound when an attribute is described, so both
    // are bound before `SetAttribute`.
    glBindVertexArray(layout.get());
    glBindBuffer(GL_ARRAY_BUFFER, buffer.get());
    SetAttribute(0, 3, GL_FLOAT, offsetof(Corner, position));
    SetAttribute(1, 2, GL_FLOAT, offsetof(Corner, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Corner, color));
}

void ListDrawer::BeginPicture() {
    // Must come before the increment: with a count of 5, entries stamped 5 were used in the last
    // picture and stay, while one stamped 4 goes.
    std::erase_if(stills, [this](const auto& entry) { return entry.second.lastDrawn < pictureCount; });
    ++pictureCount;
}

void ListDrawer::Draw(const DrawList& list, TextureStore& textures, bool clear, std::optional<std::size_t> covering) {
    const Camera& camera = list.camera();
    SetArea(glViewport, camera.pixelRect());
    if (clear) {
        // `glClear` ignores the viewport but obeys the scissor, which keeps it off the areas of
        // other cameras.
        SetClip(camera.pixelRect());
        glClearColor(camera.background.r, camera.background.g, camera.background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // Post passes bind a vertex array of their own, so this one is bound afresh for each list.
    glBindVertexArray(layout.get());
    glBindBuffer(GL_ARRAY_BUFFER, buffer.get());
    const std::vector<DrawList::Corner> turned =
        camera.orthographic ? std::vector<DrawList::Corner>() : Unsquared(list.corners());
    const std::span<const DrawList::Corner> corners = camera.orthographic ? list.corners() : std::span(turned);
    // Room is left at the end for the corners of a still layer's copy.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size_bytes() + sizeof(DrawList::Corner) * 6), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(corners.size_bytes()), corners.data());
    const Mat4 worldToClip = camera.worldToClip();

    auto batches = list.batches().subspan(covering.value_or(0));
    // Stays after the upload, because the callback draws from the buffer just filled.
    if (clear && covering && camera.orthographic) {
        Still& still = stills[&camera];
        still.lastDrawn = pictureCount;
        const auto copy = still.layer.Prepare(list, *covering,
                                              [&](auto bottom) { DrawBatches(bottom, textures, camera, worldToClip); });
        if (copy) {
            // `copy->batches` counts from the covering batch: with ten batches, `covering` 2 and a
            // copy of 3, drawing goes on at batch 5. Without a texture nothing is copied, yet
            // those batches are still skipped. The quad goes into the six spare places behind the
            // corners.
            if (copy->texture) DrawCopy(copy->texture, static_cast<int>(corners.size()));
            batches = batches.subspan(copy->batches);
        }
    }
    DrawBatches(batches, textures, camera, worldToClip);
    // A scissor left on would also cut the post passes and the next picture's first clear, neither
    // of which switches it off.
    SetClip(std::nullopt);
}

void ListDrawer::DrawBatches(std::span<const DrawList::Batch> batches, TextureStore& textures, const Camera& camera,
                             const Mat4& worldToClip) {
    // A program keeps its matrix, so neighbouring batches that share one set it once. Starting
    // from null sets it anew in each call, which matters because `DrawCopy` leaves the identity in
    // `untinted`.
    const Program* previous = nullptr;
    for (const auto& [state, first, count] : batches) {
        const bool shrinks = textures.Bind(state.texture, state.repeats);
        const Program& program = UseProgramFor(state, shrinks, camera);
        if (std::exchange(previous, &program) != &program) program.Set("worldToClip", worldToClip);
        SetBlend(state.blend);
        SetClip(state.clip);
        glDrawArrays(GL_TRIANGLES, first, count);
    }
}

/// The copy is opaque and covers the view in clip space itself, pixel on pixel, which the rasterizer copies quickest.
void ListDrawer::DrawCopy(unsigned texture, int first) {
    const auto corner = [](Vec2 uv) { return DrawList::Corner{Vec3(uv * 2.0f - 1.0f, 0), uv, {255, 255, 255, 255}}; };
    const std::array<DrawList::Corner, 6> quad = {corner({0, 0}), corner({1, 0}), corner({1, 1}),
                                                  corner({0, 0}), corner({1, 1}), corner({0, 1})};
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(sizeof(DrawList::Corner) * first),
                    static_cast<GLsizeiptr>(sizeof quad), quad.data());
    untinted.Use();
    untinted.Set("worldToClip", Mat4(1));
    glBindTexture(GL_TEXTURE_2D, texture);
    SetBlend(DrawList::Blend::Replace);
    SetClip(std::nullopt);
    glDrawArrays(GL_TRIANGLES, first, static_cast<GLsizei>(quad.size()));
}

// Without effects, a null texture takes `colour`; a texture that shrinks or is tinted takes
// `plain`, which has the bias and the tint; any other takes `untinted`.
const Program& ListDrawer::UseProgramFor(const DrawList::State& state, bool shrinks, const Camera& camera) {
    if (state.effect == SpriteEffect()) {
        const Program& program = !state.texture ? colour : shrinks || state.tinted ? plain : untinted;
        program.Use();
        return program;
    }
    const bool hasOutline = state.outlineReach != Vec2(0);
    std::optional<Program>& program = hasOutline ? outlined : effects;
    if (!program) {
        // `kEffects` begins with a line break, which ends the define. If compiling throws, the
        // optional stays empty and the next use tries again.
        program.emplace(SpriteShaders::kVertex,
                        fmt::format("#define OUTLINE {:d}{}", hasOutline, SpriteShaders::kEffects));
    }
    program->Use();
    SetEffect(*program, state, camera.pixelRect());
    return *program;
}

}  // namespace Platform
