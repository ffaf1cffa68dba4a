// Lens distortion. Every pixel reads from somewhere between itself and the centre, so none reads beyond the picture.
uniform float intensity;  // -100 to 100
uniform vec4 center;      // xy, -1 to 1

void main() {
    vec2 middle = 0.5 + 0.5 * center.xy;
    vec2 away = uv - middle;
    vec2 farthest = max(middle, 1.0 - middle);
    float outwards = dot(away, away) / dot(farthest, farthest);
    float strength = 0.005 * intensity;
    float pull = strength > 0.0 ? strength * (1.0 - outwards) : -0.6 * strength * outwards;
    color = texture(source, middle + away * (1.0 - pull));
}
