#pragma once

#include "game/minigames/board/gate_frog/chase_renderer.h"

namespace Vesk::MiniGames::GateFrog {

/// A child in the frog chase. Each sequence's name is by default that of its field.
class KidPieceRenderer : public ChaseRenderer {
public:
    static void Describe(Type<KidPieceRenderer>& type);

    Ref<Tarnwick::ClipRefs::ClipRef> clipRefKid;  ///< The clip that is sorted by its row.
    std::string idle_left = "idle_left";
    std::string idle_right = "idle_right";
    std::string idle_up = "idle_up";
    std::string idle_down = "idle_down";
    std::string walk_left = "walk_left";
    std::string walk_right = "walk_right";
    std::string walk_up = "walk_up";
    std::string walk_down = "walk_down";

    void Reset() override;
    Routine AnimateToPlaceDo(GraphGame::Int3 place) override;

private:
    struct Step {
        std::string walk;
        std::string idle;
    };

    Step StepFor(Direction way) const;
};

}  // namespace Vesk::MiniGames::GateFrog
