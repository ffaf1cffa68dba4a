// Smooths stair steps: finds the way an edge runs from four diagonal samples, and blurs along it.
const vec3 toLight = vec3(0.299, 0.587, 0.114);
const float faintestEdge = 0.08;
const float longestBlur = 4.0;  // pixels

float lightAt(vec2 offset) {
    return dot(texture(source, uv + offset * pixel).rgb, toLight);
}

vec4 blur(vec2 offset) {
    return 0.5 * (texture(source, uv - offset * pixel) + texture(source, uv + offset * pixel));
}

void main() {
    float rising = lightAt(vec2(0.5, 0.5)) - lightAt(vec2(-0.5, -0.5));
    float falling = lightAt(vec2(0.5, -0.5)) - lightAt(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 size = abs(along);
    // Where there is no edge the blur has no length.
    along *= step(faintestEdge, max(size.x, size.y));
#ifdef FAST
    color = blur(0.5 * along / max(max(size.x, size.y), faintestEdge));
#else
    along = clamp(along / (min(size.x, size.y) + faintestEdge), -longestBlur, longestBlur);
    color = 0.5 * (blur(along / 6.0) + blur(along / 2.0));
#endif
}
