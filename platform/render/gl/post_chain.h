#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/gl/program.h"
#include "platform/render/gl/render_target.h"
#include "platform/render/post/post_effect.h"

namespace Platform {

/// Leads a picture through its post-processing passes. Until the last pass the picture lies in a texture; from then on,
/// and all along when there are no passes, it is drawn straight into its destination.
class PostChain {
public:
    /// Whether the pass can be run. A shader that is missing or wrong is logged, once.
    bool CanRun(const PropertySheet& pass) { return ProgramFor(pass) != nullptr; }

    /// Binds the framebuffer to draw into first.
    void Begin(unsigned destinationFramebuffer, int pictureWidth, int pictureHeight, int passCount);
    /// Runs one pass over what has been drawn, and leaves its result bound to be drawn on.
    void Run(const PropertySheet& pass);

private:
    const Program* ProgramFor(const PropertySheet& pass);
    void BindNext();

    std::map<std::string, std::unique_ptr<Program>> programs;
    std::optional<RenderTarget> drawn;
    std::optional<RenderTarget> spare;
    GlName noVertices;
    unsigned destination = 0;
    int width = 0;
    int height = 0;
    int passesLeft = 0;
};

}  // namespace Platform
