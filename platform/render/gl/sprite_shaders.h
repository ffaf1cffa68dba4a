#pragma once

#include <string_view>

/// The shaders that draw lists are drawn with. All colours are premultiplied.
namespace Platform::SpriteShaders {

inline constexpr std::string_view kVertex = R"(
uniform mat4 worldToClip;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerTint;
out vec2 uv;
out vec4 tint;

void main() {
    uv = cornerUv;
    tint = cornerTint;
    gl_Position = worldToClip * vec4(position, 1.0);
}
)";

/// Nearly every pixel goes through one of these three, and without a graphics card each instruction shows.
/// The bias keeps a sprite at full size until it has shrunk to half.
inline constexpr std::string_view kPlain = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 color;

void main() {
    color = texture(picture, uv, -0.5) * tint;
}
)";

/// For a picture drawn as it is, with no smaller copies: a software rasterizer has a far quicker path for it (which
/// must not be given a tint, as it would leave it out).
inline constexpr std::string_view kUntinted = R"(
uniform sampler2D picture;
in vec2 uv;
out vec4 color;

void main() {
    color = texture(picture, uv);
}
)";

/// For plain colour, which the same quick path fills without reading a picture.
inline constexpr std::string_view kColour = R"(
in vec4 tint;
out vec4 color;

void main() {
    color = tint;
}
)";

/// Follows a line that defines OUTLINE as 0 or 1.
inline constexpr std::string_view kEffects = R"(
uniform sampler2D picture;
uniform float opening, whiteness, glow, contrast, brightness, negative, pictureAlpha;
uniform vec4 outline;
uniform vec2 outlineReach;
uniform vec4 view;  // x, y, width, height in pixels
in vec2 uv;
in vec4 tint;
out vec4 color;

vec4 inkAt(vec2 point) {
    vec4 ink = texture(picture, point, -0.5);
#if OUTLINE
    // The quad is larger than the picture.
    if (point != clamp(point, 0.0, 1.0)) ink = vec4(0.0);
#endif
    return ink;
}

vec4 rim() {
    const int directions = 12;
    float alpha = 0.0;
    for (int i = 0; i < directions; ++i) {
        float angle = radians(360.0) * float(i) / float(directions);
        alpha = max(alpha, inkAt(uv + outlineReach * vec2(cos(angle), sin(angle))).a);
    }
    return vec4(outline.rgb, 1.0) * outline.a * smoothstep(0.3, 0.9, alpha);
}

// A blot of light that spreads from the middle of the view.
float coverLeft() {
    const float softness = 0.06;
    vec2 away = (gl_FragCoord.xy - view.xy - 0.5 * view.zw) / (0.5 * length(view.zw));
    float waver = 0.04 * sin(9.0 * away.x + 2.0) * sin(11.0 * away.y);
    float edge = opening * (1.1 + softness);
    return smoothstep(edge - softness, edge, length(away) + waver + 0.04);
}

void main() {
    vec4 ink = inkAt(uv);
    vec3 paint = ink.rgb / max(ink.a, 0.001);
    paint = mix(paint, 1.0 - paint, negative);
    paint = (paint - 0.5) * contrast + 0.5 + brightness;
    paint += glow * (0.25 * paint + vec3(0.15, 0.13, 0.06));
    paint = mix(clamp(paint, 0.0, 1.0) * tint.rgb, vec3(tint.a), whiteness);
    color = vec4(paint, tint.a) * ink.a * pictureAlpha;
#if OUTLINE
    color += rim() * (1.0 - ink.a) * tint.a;
#endif
    // What shows through the blot fades as it closes, so that nothing of the last place stays solid in the middle.
    if (opening > 0.0) color *= max(coverLeft(), 1.0 - opening);
}
)";

}  // namespace Platform::SpriteShaders
