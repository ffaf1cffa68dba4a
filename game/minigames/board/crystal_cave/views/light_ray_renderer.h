#pragma once

#include <vector>

#include "game/minigames/board/crystal_cave/model/crystal.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace Vesk::MiniGames::DragonCave {

class CrystalCellRendererBase;
class DragonGameBoard;

/// Draws one ray that leaves a crystal: a line, a glow where it starts and a flash where it lands.
class LightRayRenderer : public Component {
public:
    /// Where light enters or leaves on one side of the crystal.
    struct RayPoint {
        static void Describe(Type<RayPoint>& type);

        Cell::Direction direction = Cell::Direction::Up;
        Ref<Node> transform;
    };

    static void Describe(Type<LightRayRenderer>& type);

    Ref<LineRenderer> lineRenderer;  ///< On a node of its own, scaled so that it counts in squares.
    std::vector<RayPoint> inPoints;
    std::vector<RayPoint> outPoints;
    std::vector<Ref<SpriteRenderer>> glows;
    Ref<Tarnwick::ClipRefs::ClipRef> hitClip;  ///< Its parent is what is shown and placed.

    RayPtr lightRay;
    Ref<CrystalCellRendererBase> cellRenderer;
    Ref<Node> goalTransform;  ///< Where the line last ended.

    DragonGameBoard& gameBoard() const;
    /// There is a ray, and no crystal on its way here is sliding.
    bool isShown() const;

    void UpdateRay(RayPtr ray);
    void ResetImmediate();

protected:
    void OnLateFrame() override { Render(); }

private:
    void Render();
    /// The first ray view of that crystal; null when it has none.
    const LightRayRenderer* ViewOf(int crystalId) const;
    /// Null when no crystal stands in line to take the ray.
    Node* FindEnd() const;
    /// Where a beam that reaches no crystal leaves the board: the outer edge of its last square, in world space.
    Vec3 EdgeOfBoard() const;
    void ShowHit(const Node* place);
    void SetGlow(bool on, Color color);

    mutable Ref<DragonGameBoard> gameBoard_;
};

}  // namespace Vesk::MiniGames::DragonCave
