#pragma once

#include "framework/ui/cursor/cursorable.h"
#include "game/boardgame/controls/graph_game_control.h"
#include "game/boardgame/model/int3.h"

namespace Vesk::MiniGames::GraphGame {

/// A swipe that starts on a piece moves it one step that way.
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
    void TryMove(Vec3 travelled);

    Vec3 startDragPosition;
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
