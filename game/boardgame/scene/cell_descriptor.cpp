/*
 * Ties a piece of the model to its node and its view. `Dress` makes sure of a view, copied from
 * the level's cutouts or given by the scene, and `AdoptRenderer` makes this node the root that the
 * view moves. `UpdateCell` takes each new state and, if the piece has moved or turned, starts
 * `UpdateCellDo`, which queues behind the view's current animation. Dragging places the node
 * directly. Most calls do nothing when there is no view.
 */
#include "game/boardgame/scene/cell_descriptor.h"

#include "game/boardgame/renderers/cell_renderer_base.h"
#include "game/boardgame/scene/game_board.h"
#include "game/boardgame/scene/level_data.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {
namespace {

constexpr float kLeastSquaredMove = 1e-10f;
// The dot of two unit quaternions is the cosine of half the angle between them, so this lets about
// 0.16 degrees pass as unturned.
constexpr float kSameRotationDot = 0.999999f;

}  // namespace

PLATFORM_TYPE(CellDescriptor, Component);

void CellDescriptor::Describe(Type<CellDescriptor>& type) {
    type.Field("cellType", &CellDescriptor::cellType)
        .Field("direction", &CellDescriptor::direction)
        .Field("connectedCell", &CellDescriptor::connectedCell)
        .Field("player", &CellDescriptor::player)
        .Field("parameter", &CellDescriptor::parameter)
        .Field("go", &CellDescriptor::go)
        .ShortForm("cellType");
}

bool CellDescriptor::ignoreRotation() const {
    return !cellRenderer || cellRenderer->ignoreRotation();
}

Node* CellDescriptor::rootTransform() const {
    return cellRenderer ? cellRenderer->rootTransform.get() : nullptr;
}

bool CellDescriptor::isAnimating() const {
    return animating || (cellRenderer && cellRenderer->isAnimating());
}

void CellDescriptor::Dress() {
    // `dressed` keeps a type without a cutout from being tried again at each call; a `go` from the
    // scene is used as it is.
    if (!dressed && !go) InitData();
    AdoptRenderer();
}

void CellDescriptor::InitData() {
    dressed = true;
    if (go) go->DestroyNow();
    node().setLocalPosition(Int3(node().localPosition()).v3());
    const LevelData* levelData = LevelData::S();
    const Node* cutout = levelData ? levelData->GetCutout(cellType) : nullptr;
    if (!cutout) return;

    go = &CopyCutout(*cutout, node());
    go->setRotation({});  // upright, however the board lies
    AdoptRenderer();
    if (!cellRenderer) return Log::Error("Missing CellRenderer for {}", name());
    // A cell set before there was a view is handed over now.
    if (cell) cellRenderer->UpdateCell(cell);
    node().setName(EnumName(cellType));
}

void CellDescriptor::AdoptRenderer() {
    // Searched for only while there is none, so repeated calls are cheap and merely renew the root
    // and the callback.
    if (!cellRenderer && go) cellRenderer = go->FindBelow<CellRendererBase>(Search::IncludeInactive);
    if (!cellRenderer) return;
    cellRenderer->rootTransform = &node();
    cellRenderer->onRequestCamera = [self = Ref(this)](CameraType cameraType) {
        if (self) self->onRequestCameraShot(self, cameraType);
    };
}

void CellDescriptor::SetCell(CellPtr value) {
    // Must not be null, as it is read at once. The type and direction follow the piece, but the
    // node stays where it is.
    cell = std::move(value);
    cellType = LevelData::ToCellType(*cell);
    direction = cell->direction;
    if (cellRenderer) cellRenderer->UpdateCell(cell);
}

void CellDescriptor::Reset(const GameBoard& board) {
    if (!cellRenderer && !go) return;
    AdoptRenderer();
    // Before the view is reset, or a routine still waiting in `UpdateCellDo` would later send the
    // piece off to its old goal.
    StopMoving();
    if (board.resetImmediate()) cell = startCell;
    if (!cellRenderer) return;
    if (board.resetImmediate()) {
        cellRenderer->ResetImmediate(startCell);
    } else {
        cellRenderer->Reset();
    }
}

void CellDescriptor::UpdateCell(CellPtr value, Int3 p) {
    cell = std::move(value);
    // Ahead of `IsTurned`, which compares the view with this new direction.
    if (!ignoreRotation()) direction = cell->direction;
    if (!cellRenderer) return;

    const Vec3 way = p.v3() - node().localPosition();
    // Height counts in the distance too. From (1, 0, 2) to (1, 0, 3) the square is 1 and a move
    // starts; an update in place only passes on the new state.
    if (glm::dot(way, way) >= kLeastSquaredMove || IsTurned()) Start(UpdateCellDo(cell, p));
    cellRenderer->UpdateCell(cell);
}

bool CellDescriptor::IsTurned() const {
    // Without a view `ignoreRotation` is true, so `go` is not read then.
    return !ignoreRotation() && Dot(go->localRotation(), FromEuler(DirectionToEuler(direction))) <= kSameRotationDot;
}

Routine CellDescriptor::UpdateCellDo(CellPtr value, Int3 p) {
    const auto atRest = [this] { return !cellRenderer || !cellRenderer->isAnimating(); };
    // Held through both waits, so that the piece counts as busy even before its view has begun to
    // move.
    animating = true;
    cellRenderer->UpdateCell(value);
    // The first wait lets an earlier animation finish, the second covers the one begun here. The
    // view is tested again after each, as it may be gone by then.
    co_await Until(atRest);
    if (cellRenderer) cellRenderer->AnimateToPlace(p);
    co_await Until(atRest);
    animating = false;
}

void CellDescriptor::StopMoving() {
    StopAllRoutines();
    // The routine was cut off before it could clear this itself.
    animating = false;
    if (cellRenderer) cellRenderer->StopMoving();
}

void CellDescriptor::OnDisable() {
    if (!node().activeInHierarchy()) animating = false;  // its routine has been ended
}

void CellDescriptor::BeginDrag(Vec3 position, std::span<const Int3> snaps) {
    // A second call during a drag keeps the first start and offset, so `EndDrag` can still go back
    // to where the piece was picked up.
    if (!isDragging) {
        isDragging = true;
        startingPosition = node().position();
        offset = startingPosition - position;
    }
    Drag(position, snaps);
}

void CellDescriptor::Drag(Vec3 position, std::span<const Int3> snaps) {
    // A snapped piece keeps the offset at which it was grabbed.
    for (const Int3 snap : snaps) {
        // The piece is measured, not the pointer. With an offset of 0.2 and a threshold of 0.5, a
        // pointer at 2.9 puts the piece at 3.1, within reach of a snap at 3; `position` becomes 3
        // and the piece stands at 3.2.
        if (glm::distance(position + offset, snap.v3()) <= snapThreshold) position = snap.v3();
    }
    node().setPosition(position + offset);
}

void CellDescriptor::EndDrag(bool goBack) {
    isDragging = false;
    if (goBack) node().setPosition(startingPosition);
}

void CellDescriptor::GlowMoves(const Moves& moves) {
    std::vector<ActionType> types;
    // One entry for each move, so a type that several moves share is repeated.
    for (const BoardAction& move : moves) types.push_back(move.actionType);
    if (cellRenderer) cellRenderer->GlowActions(types);
}

void CellDescriptor::ClearGlowMoves() {
    if (cellRenderer) cellRenderer->ClearGlowActions();
}

void CellDescriptor::Win() {
    if (cellRenderer) cellRenderer->Win();
}

void CellDescriptor::Lose() {
    if (cellRenderer) cellRenderer->Lose();
}

}  // namespace Vesk::MiniGames::GraphGame
