#pragma once

#include <string>

#include "game/minigames/board/crystal_cave/views/crystal_cell_renderer_base.h"

namespace Vesk::MiniGames::DragonCave {

/// The view of a crystal with a clip, whose sequences are named after `CoreClipName`. It slides in a straight line.
class CrystalCellRenderer : public CrystalCellRendererBase {
public:
    /// The hint that the crystal can go one way.
    struct ActionIndicator {
        static void Describe(Type<ActionIndicator>& type);

        GraphGame::ActionType actionType = GraphGame::ActionType::None;
        Ref<Tarnwick::ClipRefs::ClipRef> clipRef;
    };

    static void Describe(Type<CrystalCellRenderer>& type);

    Ref<Tarnwick::ClipRefs::ClipRef> flimmerClip;
    Ref<SoundEmitter> moveAudio;
    std::vector<ActionIndicator> actionIndicators;
    Ref<Node> offset;  ///< Shrinks towards the top of the board.
    float z = 0;
    bool useStart = false;  ///< Whether a slide begins with the start sequence.

    /// Its drawing order: lower rows are in front.
    virtual int layer() const;
    virtual std::string IdleClip() const { return CoreClipName() + "_idle"; }
    virtual std::string WakeClip() const { return CoreClipName() + "_wake"; }
    virtual std::string StartMoveClip() const { return CoreClipName() + "_start"; }
    virtual std::string StopMoveClip() const { return CoreClipName() + "_stop"; }
    virtual std::string WinClip() const { return CoreClipName() + "_win"; }
    virtual std::string DirectionalMoveClip(Vec3 direction) const;
    virtual std::string CoreClipName() const { return {}; }
    virtual Routine WinDo();

    bool isAnimating() const override { return animating; }
    void StopMoving() override;
    void UpdateCell(const CellPtr& value) override;
    void UpdateCell(Cell::Direction) override { ShowIdle(); }
    void AnimateToPlace(GraphGame::Int3 place) override;
    void GlowActions(const std::vector<GraphGame::ActionType>& types) override;
    void ClearGlowActions() override;
    void Win() override { StartMove(WinDo()); }

protected:
    /// "U", "D", "L" or "R", whichever is nearest.
    static std::string Letter(Vec3 direction);

    bool animating = false;

private:
    void ShowIdle();
    void ScaleByDepth();
    void PlaySlideSound(float distance);
    Routine Slide(Vec3 goal);
    Routine Halt(int walk);

    int walkSerial = 0;
};

}  // namespace Vesk::MiniGames::DragonCave
