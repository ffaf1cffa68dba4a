#pragma once

#include "game/boardgame/renderers/cell_renderer.h"

namespace Vesk::MiniGames::GateFrog {

/// What the children's and the frog's views share. Their sequences carry the picture to the next square, and only then
/// is the piece's node put there.
class ChaseRenderer : public GraphGame::CellRenderer {
public:
    static void Describe(Type<ChaseRenderer>& type);

    Ref<Tarnwick::ClipRefs::ClipRef> clipRef;
    Ref<SoundEmitter> walkAudio;

protected:
    using Direction = GraphGame::Cell::Direction;

    /// Nearer rows are drawn over further ones.
    static int LayerOf(GraphGame::Int3 place);
    /// Answers the move's serial: a move that finds it changed has been overtaken.
    int BeginMove(GraphGame::Int3 place);
    Direction WayTo(GraphGame::Int3 place) const;
    void Arrive(GraphGame::Int3 place, std::string_view idleSequence);
    void Loop(std::string_view sequence);
};

}  // namespace Vesk::MiniGames::GateFrog
