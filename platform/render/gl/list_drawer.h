#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>

#include "platform/render/draw_list.h"
#include "platform/render/gl/gl_name.h"
#include "platform/render/gl/program.h"
#include "platform/render/gl/still_layer.h"

namespace Platform {

class TextureStore;

/// Draws a camera's list into the bound framebuffer.
class ListDrawer {
public:
    ListDrawer();

    /// Forgets what it keeps of the cameras that the last picture did not draw.
    void BeginPicture();
    /// The list's textures must have been prepared. The batches before `covering`, which hides them, are left out.
    void Draw(const DrawList& list, TextureStore& textures, bool clear, std::optional<std::size_t> covering);

private:
    struct Still {
        StillLayer layer;
        std::uint64_t lastDrawn = 0;
    };

    void DrawBatches(std::span<const DrawList::Batch> batches, TextureStore& textures, const Camera& camera,
                     const Mat4& worldToClip);
    void DrawCopy(unsigned texture, int first);
    const Program& UseProgramFor(const DrawList::State& state, bool shrinks, const Camera& camera);

    GlName layout;
    GlName buffer;
    Program plain;
    Program untinted;
    Program colour;
    // Compiled when first needed, to keep the start short.
    std::optional<Program> effects;
    std::optional<Program> outlined;
    std::map<const Camera*, Still> stills;
    std::uint64_t pictureCount = 0;
};

}  // namespace Platform
