/*
 * Runs post-processing shaders over a picture, each reading the last result from a texture and
 * drawing one triangle into the next framebuffer. `Begin` must be told the exact number of `Run`
 * calls to follow, since `passesLeft` decides when the destination itself is bound.
 */
#include "platform/render/gl/post_chain.h"

#include <GLES3/gl3.h>

#include "platform/assets/content.h"
#include "platform/core/files.h"
#include "platform/core/log.h"

namespace Platform {
namespace {

/// One triangle that holds the whole picture.
constexpr std::string_view kVertexShader = R"(
out vec2 uv;

void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr std::string_view kPrologue = R"(
uniform sampler2D source;
uniform vec2 pixel;
in vec2 uv;
out vec4 color;
#line 1
)";

}  // namespace

void PostChain::Begin(unsigned destinationFramebuffer, int pictureWidth, int pictureHeight, int passCount) {
    destination = destinationFramebuffer;
    width = pictureWidth;
    height = pictureHeight;
    passesLeft = passCount;
    if (passCount == 0) {
        drawn.reset();
        spare.reset();
    }
    BindNext();
}

void PostChain::Run(const PropertySheet& pass) {
    --passesLeft;
    const unsigned source = drawn->texture();
    // Keeps the texture being read apart from the one drawn into. With two passes, the first reads
    // A and draws into B; the second reads B and draws into the destination, with no swap.
    if (passesLeft > 0) std::swap(drawn, spare);
    BindNext();

    const Program& program = *ProgramFor(pass);
    program.Use();
    program.Set("pixel", 1.0f / Vec2(width, height));
    for (const auto& property : pass.properties) {
        std::visit([&](const auto& value) { program.Set(property.first.c_str(), value); }, property.second);
    }
    // The corners come from `gl_VertexID`, so the array has no attributes.
    if (noVertices.get() == 0) noVertices = GlName(glGenVertexArrays, glDeleteVertexArrays);
    glBindVertexArray(noVertices.get());
    // Bound after `BindNext`, which may build a target and bind that target's texture instead.
    glBindTexture(GL_TEXTURE_2D, source);
    glViewport(0, 0, width, height);
    glDisable(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void PostChain::BindNext() {
    if (passesLeft > 0 && !(drawn && drawn->HasSize(width, height))) drawn.emplace(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, passesLeft > 0 ? drawn->framebuffer() : destination);
}

const Program* PostChain::ProgramFor(const PropertySheet& pass) {
    std::string defines;
    for (const std::string& keyword : pass.keywords) defines += "#define " + keyword + '\n';
    // The key holds keywords and shader name, so each combination compiles separately. A failure
    // leaves the new entry null, and later calls return that without trying or logging again.
    const auto [entry, isNew] = programs.try_emplace(defines + pass.shader);
    if (!isNew) return entry->second.get();

    const std::string file = "shaders/" + pass.shader + ".frag";
    try {
        const std::string source = defines + std::string(kPrologue) + Files::Read(Content::Path(file));
        entry->second = std::make_unique<Program>(kVertexShader, source);
    } catch (const std::exception& error) {
        Log::Error("{}: {}", file, error.what());
    }
    return entry->second.get();
}

}  // namespace Platform
