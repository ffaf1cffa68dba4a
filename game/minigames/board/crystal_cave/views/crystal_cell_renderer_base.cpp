/*
 * Links a crystal to the views that draw its light. Init points each ray view back at this
 * renderer, a reset clears the views, and UpdateRays hands out the crystal's rays by index.
 */
#include "game/minigames/board/crystal_cave/views/crystal_cell_renderer_base.h"

#include "game/minigames/board/crystal_cave/views/light_ray_renderer.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::DragonCave {
namespace {

constexpr float kInPlaceSquares = 0.5f;

}  // namespace

PLATFORM_TYPE(CrystalCellRendererBase, GraphGame::CellRendererBase);

void CrystalCellRendererBase::Describe(Type<CrystalCellRendererBase>& type) {
    type.Field("lightRayRenderers", &CrystalCellRendererBase::lightRayRenderers);
}

LightRayRenderer* CrystalCellRendererBase::lightRayRenderer() const {
    return lightRayRenderers.empty() ? nullptr : lightRayRenderers.front().get();
}

bool CrystalCellRendererBase::shouldRenderRay() const {
    // With a cell on square 2, a node at 2.4 along that axis still lets light through, while one
    // at 2.5 does not.
    return cell && rootTransform && glm::distance(rootTransform->localPosition(), p().v3()) < kInPlaceSquares;
}

void CrystalCellRendererBase::Init() {
    for (LightRayRenderer* view : lightRayRenderers) view->cellRenderer = this;
}

void CrystalCellRendererBase::ResetImmediate(const CellPtr& start) {
    CellRendererBase::ResetImmediate(start);
    for (LightRayRenderer* view : lightRayRenderers) view->ResetImmediate();
}

void CrystalCellRendererBase::UpdateRays() {
    const std::size_t count = cell ? crystal()->rays.size() : 0;
    // Views past the last ray get null, which drops the ray they held: with three views and one
    // ray, the last two are cleared.
    for (std::size_t i = 0; i < lightRayRenderers.size(); ++i)
        lightRayRenderers[i]->UpdateRay(i < count ? crystal()->rays[i] : nullptr);
}

}  // namespace Vesk::MiniGames::DragonCave
