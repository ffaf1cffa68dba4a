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

    /// The list's textures must have been prepared.
    void Draw(const DrawList& list, TextureStore& textures, bool clear);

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
