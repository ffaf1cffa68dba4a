#pragma once

#include "game/boardgame/model/board.h"
#include "game/minigames/board/crystal_cave/model/crystal.h"

namespace Vesk::MiniGames::DragonCave {

/// The rules of the crystal cave: after every move the light is traced anew, and all goals lit is the win.
class DragonBoard : public GraphGame::Board {
public:
    using Board::Board;

    std::vector<RayPtr> rays;  ///< Of the last trace, source after source.

    /// Colours add like numbers, so red and orange give blue. A sum beyond the last colour is black.
    static LightColor CombineColor(LightColor color1, LightColor color2);

    bool useAdvanceStep() const override { return false; }
    std::span<const ActionType> GetLegalActions() const override;
    void CheckBoard() override;

    /// Changes the state in place, so sources that wake before the first move stay awake through a restart.
    void WakeUp();
    void ClearRays();
    void GenerateRays();
    /// Null when the light leaves the board.
    Crystal* GetNextCellForRay(Cell::Direction direction, GraphGame::Int3 position) const;

private:
    std::vector<RayPtr> GenerateRays(SourceCrystal& source) const;
    RayPtr RayFrom(const Crystal& crystal, const RayPtr& incoming) const;
};

}  // namespace Vesk::MiniGames::DragonCave
