#pragma once

#include <string>

#include "game/boardgame/renderers/cell_renderer_base.h"

namespace Vesk::MiniGames::GraphGame {
class Crab;
}

namespace Vesk::MiniGames::Crabs {

/// One crab: it braces, scuttles, stops and dances. Its sequences are named for the left of the board, with "L_".
class CrabCellRenderer : public GraphGame::CellRendererBase {
public:
    PLATFORM_MEMBER_ENUM(Side, Left, Right);

    /// The arrow for one direction.
    struct ActionIndicator {
        static void Describe(Type<ActionIndicator>& type);

        GraphGame::ActionType actionType = GraphGame::ActionType::None;
        Ref<Tarnwick::ClipRefs::ClipRef> clipRef;
    };

    static void Describe(Type<CrabCellRenderer>& type);

    Ref<Tarnwick::ClipRefs::FlimmerClipRef> flimmerClip;
    std::string idleClip = "L_idle";
    std::string startClip = "L_start";
    std::string stopClip = "L_stop";
    std::string winClip = "L_win";
    std::string fwdClip = "L_fwd";
    std::string backClip = "L_back";
    std::string upClip = "L_up";
    std::string downClip = "L_down";
    std::vector<ActionIndicator> actionIndicators;
    Ref<Node> offset;  ///< Shrinks towards the back of the board.
    float z = 1;       ///< The depth at which the crab is kept: its layer.

    const GraphGame::Crab* crab() const;
    Side side() const;
    /// The drawing order, from 15 in the front row down.
    int layer() const;
    std::string NameToSide(std::string sequence) const;
    std::string GetWalkClip(Vec3 direction) const;
    float GetScale() const;

    bool isAnimating() const override { return animating; }
    void AnimateToPlace(GraphGame::Int3 place) override;
    void StopMoving() override;
    void Reset() override;
    void UpdateCell(const GraphGame::CellPtr& value) override;
    using CellRendererBase::UpdateCell;
    void GlowActions(const std::vector<GraphGame::ActionType>& types) override;
    void ClearGlowActions() override;
    void Win() override { StartMove(Dance()); }

protected:
    // What another kind of crab may do differently.

    /// How far back a crab at this height stands: 0 for full size, 1 for the smallest.
    virtual float DepthAt(float y) const;
    virtual float SlideSeconds(float distance) const;
    virtual void PlaySlideSound(float distance);
    /// After the stop sequence of the latest slide.
    virtual void OnSettled();

private:
    Routine Slide(GraphGame::Int3 place);
    Routine Dance();
    void Loop(const std::string& sequence);
    void ShowDepth();

    bool animating = false;
    int walkSerial = 0;
};

}  // namespace Vesk::MiniGames::Crabs
