#pragma once

#include "game/boardgame/renderers/cell_renderer.h"

namespace Vesk::MiniGames::GraphGame {

class Star;

/// An item on the maze's floor. It stays in sight until the boy's hand reaches it.
class StarRenderer : public CellRenderer {
public:
    static void Describe(Type<StarRenderer>& type);

    Ref<Tarnwick::ClipRefs::FlimmerClipRef> clipRef;
    std::string ropeSequence;
    std::string statueSequence;

    const Star* star() const;
    std::vector<std::string> clipNames() const;

    using CellRenderer::UpdateCell;
    void UpdateCell(const CellPtr& value) override;
    void AnimateToPlace(Int3 place) override { CellRenderer::AnimateToPlace({place.x, 0, place.z}); }
    void ResetImmediate(const CellPtr& start) override;
    void Show();
    void Hide();

private:
    void OfferToTheBoy();

    bool taken = false;  ///< as last shown
};

}  // namespace Vesk::MiniGames::GraphGame
