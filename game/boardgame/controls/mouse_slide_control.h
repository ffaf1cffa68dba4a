#pragma once

#include <optional>

#include "framework/ui/cursor/cursorable.h"
#include "game/boardgame/controls/graph_game_control.h"
#include "game/boardgame/model/int3.h"

namespace Vesk::MiniGames::GraphGame {

/// A swipe that starts on a piece moves it one step that way. A piece that cannot go that way shakes where it stands.
class MouseSlideControl : public GraphGameControl, public Tarnwick::HUD::ICursorable {
public:
    static void Describe(Type<MouseSlideControl>& type);

    Ref<Camera> mouseCam;
    float distanceThreshold = 10;  ///< world units
    /// The arrow keys move the side's first piece too.
    bool controlSingle = false;
    bool useRayTrace = false;
    /// The control acts only while this is active.
    Ref<Node> canPlayGO;
    /// A piece pressed and let go without a swipe stays chosen, its moves glowing for a `MouseClickControl`.
    bool keepChoice = false;
    /// The drag goes on after a step: a drag across two squares moves the piece two, or as far as it can go.
    bool moveAlong = false;

    Ref<CellDescriptor> dragging;
    bool hover = false;

    Tarnwick::Controls::ActionCommand getCursorCommand() const override;
    const std::string& name() const override { return Component::name(); }
    int cursorPriority() const override { return 0; }

protected:
    void OnFrame() override;

    bool CanPlay() const;
    /// The first own piece on that square.
    CellDescriptor* PieceAt(Int3 square) const;
    bool IsOwn(const CellDescriptor& piece) const;
    /// Begins, follows or ends the swipe. `piece` is what lies under the pointer.
    void Slide(CellDescriptor* piece);

private:
    void ReadArrowKeys();
    void Choose(const CellDescriptor& piece);
    /// True when the piece stepped, or waits for its step to end before the next.
    bool TryMove(Vec3 travelled);
    /// Once for each way that a drag tries.
    void Refuse(const CellDescriptor& piece, ActionType type);
    /// In world units.
    float squareSize() const;

    Vec3 startDragPosition;
    ActionType refused = ActionType::None;
    int stepsAlong = 0;  ///< in this drag
    /// Where the finger let go of a piece that goes along, while it catches up.
    std::optional<Vec3> letGoAt;
    /// The picture that shakes, and where it stands at rest.
    Ref<Node> shaking;
    Vec3 shakingRest{0};
};

/// The same for the children who chase the frog, whose pictures reach into the squares above them.
class MouseSlideControlFrogMiniGame : public MouseSlideControl {
public:
    MouseSlideControlFrogMiniGame() { distanceThreshold = 25; }

    void EnableControls() override;

protected:
    void OnFrame() override;

private:
    CellDescriptor* PieceNear(Int3 square) const;
};

}  // namespace Vesk::MiniGames::GraphGame
