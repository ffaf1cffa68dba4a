#pragma once

#include <span>

#include "game/boardgame/model/board_action.h"
#include "game/boardgame/model/cell_factory.h"
#include "game/boardgame/scene/game_board_camera_director.h"

namespace Vesk::MiniGames::GraphGame {

/// A piece in the scene. Its local position is its square. It says what the piece starts as, owns its picture, and
/// follows the model after every step.
class CellDescriptor : public Component {
public:
    static constexpr float snapThreshold = 0.2f;

    static void Describe(Type<CellDescriptor>& type);

    CellType cellType = CellType::GoPawn;
    Cell::Direction direction = Cell::Direction::Up;
    Ref<CellDescriptor> connectedCell;
    int player = 0;
    int parameter = 0;
    /// The picture. Unless the scene gives one, it is a copy of the kind's cutout.
    Ref<Node> go;

    Event<CellDescriptor*, CameraType> onRequestCameraShot;

    CellPtr cell;       ///< as shown now
    CellPtr startCell;  ///< as loaded
    Ref<CellRendererBase> cellRenderer;
    bool animating = false;
    bool isDragging = false;

    bool ignoreRotation() const;
    Node* rootTransform() const;
    bool isAnimating() const;

    /// Builds the picture anew.
    void InitData();
    /// Builds the picture unless there is one, and takes up its renderer.
    void Dress();
    void SetCell(CellPtr value);
    /// Ends any walk, for a restart.
    void Reset(const GameBoard& board);
    /// Shows the piece, and walks it to `p` when it is elsewhere.
    void UpdateCell(CellPtr value, Int3 p);
    void Die() { node().Destroy(); }
    static Vec3 DirectionToEuler(Cell::Direction d) { return Cell::DirectionToEuler(d); }

    // Positions and snap points are in the world.
    void BeginDrag(Vec3 position, std::span<const Int3> snaps = {});
    void Drag(Vec3 position, std::span<const Int3> snaps = {});
    void EndDrag(bool goBack);

    void GlowMoves(const Moves& moves);
    void ClearGlowMoves();
    void Win();
    void Lose();

protected:
    void OnCreate() override { Dress(); }
    void OnDisable() override;

private:
    void AdoptRenderer();
    bool IsTurned() const;
    Routine UpdateCellDo(CellPtr value, Int3 p);
    void StopMoving();

    bool dressed = false;
    Vec3 offset;
    Vec3 startingPosition;
};

}  // namespace Vesk::MiniGames::GraphGame
