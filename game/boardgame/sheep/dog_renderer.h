#pragma once

#include "game/boardgame/renderers/cell_renderer.h"

namespace Vesk::MiniGames::GraphGame {

/// A dog drawn by an animator, which also gets the bools "IsMoving" and "Win" and the trigger "Bark". A walk waits
/// until the animator has turned the dog that way.
class DogRenderer : public CellRenderer {
public:
    static void Describe(Type<DogRenderer>& type);

    std::vector<std::string> leftIdles{"idle_L", "stop_L", "down_stop_L", "up_stop_L", "walk_L"};
    std::vector<std::string> rightIdles{"idle_R", "stop_R", "down_stop_R", "up_stop_R", "walk_R"};

    void DoUpdate() override;
    void AnimateToPlace(Int3 place) override { StartMove(Walk(place)); }
    void SetWin(bool value);

protected:
    void OnLateFrame() override;

private:
    Routine Walk(Int3 place);
    bool Faces(bool right) const;

    int stepBark = -1;
};

}  // namespace Vesk::MiniGames::GraphGame
