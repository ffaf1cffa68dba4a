#pragma once

#include "game/boardgame/model/board_action.h"

namespace Platform {
class TweenPlayer;
}

namespace Vesk::MiniGames::GraphGame {

/// One arrow or marker of a `CellActionGuide`.
class CellActionGuideElement : public Component {
public:
    static void Describe(Type<CellActionGuideElement>& type);

    ActionType actionType = ActionType::None;
    Ref<Node> selectedGO;
    Ref<Node> deselectedGO;
    Ref<TweenPlayer> tweener;

    void Show(bool selected);
    void Clear();

protected:
    void OnCreate() override;
};

/// Arrows round the selected piece, one for each move that it has.
class CellActionGuide : public Component {
public:
    static void Describe(Type<CellActionGuide>& type);

    std::vector<Ref<CellActionGuideElement>> elements;
    Ref<CellActionGuideElement> baseElement;      ///< under the selected piece
    Ref<CellActionGuideElement> baseElementSlot;  ///< under a selected empty square
    /// Every arrow that is shown looks chosen.
    bool selectAllActions = false;

    void ClearAll();
    void ShowActionType(ActionType type, bool selected);
    /// Arrows that are shown already stay.
    void ShowActions(const CellDescriptor& piece, const Moves& actions, int selectedIndex);
    void ShowSelection(const CellDescriptor& piece);
    void ShowSelectionSlot(Vec3 position);
};

}  // namespace Vesk::MiniGames::GraphGame
