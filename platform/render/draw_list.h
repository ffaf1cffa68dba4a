#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/render/bitmap.h"
#include "platform/render/sprite_effect.h"

namespace Platform {

class Camera;
class Material;
class Sprite;
class Texture;

/// A corner of a triangle. `uv` runs from (0, 0) at the texture's top left to (1, 1) at its bottom right.
struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

/// What one camera sees, back to front. Renderers add to it, and neighbours that look alike become one batch.
/// Every `toWorld` takes the positions given to world space; a null texture is plain white.
class DrawList {
public:
    enum class Blend { Over, Add, Replace };

    /// Everything that must be equal within a batch.
    struct State {
        const Texture* texture = nullptr;
        Blend blend = Blend::Over;
        bool repeats = false;
        std::optional<Rect> clip;
        SpriteEffect effect;
        Vec2 outlineReach{0};  ///< the outline's width, in uv
        bool tinted = false;   ///< some corner is not plain white, so the colours must be multiplied in

        bool operator==(const State&) const = default;
    };
    struct Batch {
        State state;
        int first = 0;
        int count = 0;
    };
    /// A vertex as the device takes it: in world space, its colour premultiplied.
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Pixel color;
    };

    static constexpr Rect kWholeTexture{0, 0, 1, 1};

    explicit DrawList(const Camera& camera) : camera_(&camera) {}

    /// Has every renderer that the camera sees add itself, in drawing order.
    static DrawList Of(const Camera& camera);

    const Camera& camera() const { return *camera_; }

    /// For what is added from now on; null is the plain look. Each renderer starts with its own material and no clip.
    void SetMaterial(const Material* material);
    /// In screen pixels, from the bottom left.
    void SetClip(std::optional<Rect> clip) { state.clip = clip; }

    /// With its pivot at the origin.
    void AddSprite(const Sprite& sprite, const Mat4& toWorld, Color tint = kWhite);
    /// Stretched over `area`.
    void AddSprite(const Sprite& sprite, const Mat4& toWorld, const Rect& area, Color tint);
    /// `uv` is the part of the texture to show, counted from its top left; the picture stands upright in `area`.
    void AddQuad(const Texture* texture, const Mat4& toWorld, const Rect& area, const Rect& uv, Color tint);
    /// Three vertices to a triangle.
    void AddTriangles(const Texture* texture, const Mat4& toWorld, std::span<const Vertex> vertices);

    std::span<const Batch> batches() const { return batches_; }
    /// The last batch that hides all that is drawn before it, in this list and in those of the cameras drawn earlier:
    /// an opaque picture that covers the camera's whole view.
    std::optional<std::size_t> CoveringBatch() const;
    std::span<const Corner> corners() const { return corners_; }

private:
    void AddOutlined(const Sprite& sprite, const Mat4& toWorld, const Rect& area, Color tint);
    void AddPatches(const Sprite& sprite, const Mat4& toWorld, const Rect& area, Color tint);

    const Camera* camera_;
    State state;
    Color materialTint;
    Vec2 uvOffset{0};
    Vec2 uvScale{1};
    std::vector<Batch> batches_;
    std::vector<Corner> corners_;
};

}  // namespace Platform
