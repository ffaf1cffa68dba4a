/*
 * Draws a crystal's ray afresh in each late frame, from the crystal's out point to the crystal
 * that takes the light or to the edge of the board. UpdateRay only stores the ray; Render then
 * decides whether it shows, places the line and the glow, and moves the flash to the end. Ends are
 * worked out from where the nodes stand now, so the line follows pieces that move. The view needs
 * its cellRenderer set before a ray can be drawn.
 */
#include "game/minigames/board/crystal_cave/views/light_ray_renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/presentation/clips/clip_ref.h"
#include "game/boardgame/scene/cell_descriptor.h"
#include "game/minigames/board/crystal_cave/dragon_game_board.h"
#include "game/minigames/board/crystal_cave/views/crystal_cell_renderer_base.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::DragonCave {
namespace {

constexpr float kLineWidth = 7.5f;
constexpr int kLineOrder = 1000;
// Allows about 2.6 degrees between the ray and the line to its receiver.
constexpr float kInLineCosine = 0.999f;
constexpr float kGlowAlpha = 0.2f;
constexpr float kWhiteGlowAlpha = 0.01f;

Vec3 VectorOf(Cell::Direction direction) {
    return BoardState::DirectionToInt3(direction, false).v3();
}

Node& PointFor(const std::vector<LightRayRenderer::RayPoint>& points, Cell::Direction direction, Node& otherwise) {
    const auto found = std::ranges::find(points, direction, &LightRayRenderer::RayPoint::direction);
    // A side without a point of its own falls back to the given node, so the result is usable even
    // with an empty list.
    return found == points.end() ? otherwise : *found->transform;
}

}  // namespace

PLATFORM_TYPE(LightRayRenderer, Component);

void LightRayRenderer::RayPoint::Describe(Type<RayPoint>& type) {
    type.Field("direction", &RayPoint::direction).Field("transform", &RayPoint::transform);
}

void LightRayRenderer::Describe(Type<LightRayRenderer>& type) {
    type.Field("lineRenderer", &LightRayRenderer::lineRenderer)
        .Field("inPoints", &LightRayRenderer::inPoints)
        .Field("outPoints", &LightRayRenderer::outPoints)
        .Field("glows", &LightRayRenderer::glows)
        .Field("hitClip", &LightRayRenderer::hitClip);
}

DragonGameBoard& LightRayRenderer::gameBoard() const {
    if (!gameBoard_) gameBoard_ = node().FindAbove<DragonGameBoard>(Search::IncludeInactive);
    return *gameBoard_;
}

void LightRayRenderer::UpdateRay(RayPtr ray) {
    // The flash belongs to the old ray, so it is hidden before the new one is stored; Render shows
    // it again if the new ray lands.
    ShowHit(nullptr);
    lightRay = std::move(ray);
}

void LightRayRenderer::ResetImmediate() {
    UpdateRay(nullptr);
    Render();
}

const LightRayRenderer* LightRayRenderer::ViewOf(int crystalId) const {
    const GraphGame::CellDescriptor* piece = gameBoard().GetDescriptor(crystalId);
    const auto* view = piece ? dynamic_cast<const CrystalCellRendererBase*>(piece->cellRenderer.get()) : nullptr;
    return view ? view->lightRayRenderer() : nullptr;
}

bool LightRayRenderer::isShown() const {
    if (!lightRay) return false;
    // Follows the light back from crystal to crystal. One crystal that holds its light back hides
    // each ray further along the chain, and the walk ends at a ray with no previous one or at a
    // crystal without a ray view.
    for (const LightRayRenderer* view = this; view && view->cellRenderer;) {
        if (!view->cellRenderer->shouldRenderRay()) return false;
        if (!view->lightRay || !view->lightRay->prevRay) break;
        view = ViewOf(view->lightRay->prevRay->sourceCrystal);
    }
    return true;
}

void LightRayRenderer::Render() {
    const bool shown = isShown();
    Node& line = lineRenderer->node();
    line.SetActive(shown);
    if (!shown) return SetGlow(false, kWhite);

    lineRenderer->color = gameBoard().lightColors.at(static_cast<std::size_t>(lightRay->color));
    lineRenderer->width = kLineWidth;
    lineRenderer->sortingOrder = kLineOrder;
    SetGlow(true, lineRenderer->color);

    Node* end = FindEnd();
    // The points are found in world space but stored in the line node's own space, which is why
    // worldSpace is turned off below.
    const Vec3 from = line.InverseTransformPoint(PointFor(outPoints, lightRay->direction, line).position());
    lineRenderer->worldSpace = false;
    lineRenderer->points = {from, line.InverseTransformPoint(end ? end->position() : EdgeOfBoard())};
    if (!end) return;
    goalTransform = end;
    ShowHit(end);
}

Node* LightRayRenderer::FindEnd() const {
    const auto* receiver = lightRay->goalCrystal ? gameBoard().GetDescriptor(*lightRay->goalCrystal) : nullptr;
    if (!receiver) return nullptr;
    const Vec3 way = Normalized(receiver->node().localPosition() - cellRenderer->rootTransform->localPosition());
    // A receiver that is sliding in or out may stand beside the beam. One square ahead and 0.1
    // aside gives a cosine of about 0.995, so the beam passes it and runs to the edge.
    if (glm::dot(way, VectorOf(lightRay->direction)) <= kInLineCosine) return nullptr;

    const LightRayRenderer* view = ViewOf(*lightRay->goalCrystal);
    if (!view) return &receiver->cellRenderer->node();
    // Light enters on the side that faces its source: a ray going up ends at the receiver's point
    // for down.
    return &PointFor(view->inPoints, GraphGame::Board::ReverseDirection(lightRay->direction), view->node());
}

Vec3 LightRayRenderer::EdgeOfBoard() const {
    const DragonGameBoard& board = gameBoard();
    const Vec3 at = cellRenderer->rootTransform->localPosition();
    const Vec3 way = VectorOf(lightRay->direction);
    // Squares are a unit apart in the board's space, from 0 to the size less one.
    const auto reach = [](float place, float step, int size) {
        // On a board 8 wide, a crystal at 2 is 5.5 steps from the right edge at 7.5, and 2.5 steps
        // from the left edge at -0.5.
        if (step > 0) return (static_cast<float>(size) - 0.5f - place) / step;
        if (step < 0) return (place + 0.5f) / -step;
        return std::numeric_limits<float>::infinity();
    };
    // The nearer edge wins. An axis the ray does not move along gives infinity and so never
    // decides, unless the ray moves along neither; the length is then taken as zero below.
    const float steps = std::min(reach(at.x, way.x, board.width), reach(at.y, way.y, board.height));
    return board.node().TransformPoint(at + way * (std::isfinite(steps) ? std::max(steps, 0.0f) : 0.0f));
}

void LightRayRenderer::ShowHit(const Node* place) {
    if (!hitClip) return;
    Node& holder = *hitClip->node().parent();
    // Read before the holder is switched on. Render calls this in every frame the ray lands, and
    // without the check the sequence would be set anew each time.
    const bool appears = place && !holder.active();
    holder.SetActive(place != nullptr);
    if (place) holder.setPosition(place->position());
    if (appears) hitClip->SetSequence("white");
}

void LightRayRenderer::SetGlow(bool on, Color color) {
    for (SpriteRenderer* glow : glows) {
        glow->node().SetActive(on);
        if (on) glow->color = color.WithAlpha(color == kWhite ? kWhiteGlowAlpha : kGlowAlpha);
    }
}

}  // namespace Vesk::MiniGames::DragonCave
