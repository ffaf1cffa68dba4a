#pragma once

#include <optional>

#include "platform/render/draw_list.h"
#include "platform/render/gl/gl_name.h"
#include "platform/render/gl/program.h"

namespace Platform {

class TextureStore;

/// Draws a camera's list into the bound framebuffer.
class ListDrawer {
public:
    ListDrawer();

    /// The list's textures must have been prepared. The batches before `from` are left out.
    void Draw(const DrawList& list, TextureStore& textures, bool clear, std::size_t from = 0);

private:
    const Program& UseProgramFor(const DrawList::State& state, bool shrinks, const Camera& camera);

    GlName layout;
    GlName buffer;
    Program plain;
    Program untinted;
    // Compiled when first needed, to keep the start short.
    std::optional<Program> effects;
    std::optional<Program> outlined;
};

}  // namespace Platform
