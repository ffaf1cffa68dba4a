// Colour bleed: light stays sharp while colour smears to the right, like wet paint.
uniform vec4 curvesOffest;  // rgb: added to how far each channel runs, in steps
uniform float bleedLength;  // steps beyond the first
uniform float bleedAmount;  // 0 to 1

const vec3 toLight = vec3(0.299, 0.587, 0.114);
const float stepWidth = 1.0 / 640.0;

void main() {
    vec3 reach = (vec3(2.0, 1.0, 3.0) + curvesOffest.rgb) * (1.0 + bleedLength) * stepWidth * bleedAmount;
    vec3 sharp = texture(source, uv).rgb;
    vec3 smear = vec3(texture(source, uv - vec2(reach.r, 0.0)).r, texture(source, uv - vec2(reach.g, 0.0)).g,
                      texture(source, uv - vec2(reach.b, 0.0)).b);
    smear += dot(sharp - smear, toLight);
    color = vec4(mix(sharp, smear, clamp(bleedAmount, 0.0, 1.0)), 1.0);
}
