/*
 * Shows markers on the board for a selected piece or square and for the actions open to it.
 * `ShowActions` lights the elements whose type matches an action, then moves the whole guide to
 * the piece. The show methods switch things on and leave the rest as it was, so markers from an
 * earlier selection stay until `ClearAll`.
 */
#include "game/boardgame/renderers/cell_action_guide.h"

#include "game/boardgame/scene/cell_descriptor.h"
#include "platform/scene/type.h"
#include "platform/tween/tween_player.h"

namespace Vesk::MiniGames::GraphGame {

PLATFORM_TYPE(CellActionGuideElement, Component);
PLATFORM_TYPE(CellActionGuide, Component);

void CellActionGuideElement::Describe(Type<CellActionGuideElement>& type) {
    type.Field("actionType", &CellActionGuideElement::actionType)
        .Field("selectedGO", &CellActionGuideElement::selectedGO)
        .Field("deselectedGO", &CellActionGuideElement::deselectedGO);
}

void CellActionGuideElement::OnCreate() {
    // Includes inactive nodes, since the player may sit below a part that is switched off at
    // creation.
    tweener = node().FindBelow<TweenPlayer>(Search::IncludeInactive);
}

void CellActionGuideElement::Show(bool selected) {
    node().SetActive(true);
    if (deselectedGO) deselectedGO->SetActive(!selected);
    if (selectedGO) selectedGO->SetActive(selected);
    // Comes after the nodes are switched on, and starts the animation from the beginning at each
    // selected showing.
    if (selected && tweener) tweener->Restart();
}

void CellActionGuideElement::Clear() {
    // Resets the two looks as well, so the element is in its deselected state when its node is
    // next switched on.
    node().SetActive(false);
    if (selectedGO) selectedGO->SetActive(false);
    if (deselectedGO) deselectedGO->SetActive(true);
}

void CellActionGuide::Describe(Type<CellActionGuide>& type) {
    type.Field("elements", &CellActionGuide::elements)
        .Field("baseElement", &CellActionGuide::baseElement)
        .Field("baseElementSlot", &CellActionGuide::baseElementSlot)
        .Field("selectAllActions", &CellActionGuide::selectAllActions)
        .Operation("ClearAll", &CellActionGuide::ClearAll);
}

void CellActionGuide::ClearAll() {
    // Entries of `elements` are used without a null check, so each must be set; the two base
    // elements may be left empty.
    for (const auto& element : elements) element->Clear();
    if (baseElement) baseElement->Clear();
    if (baseElementSlot) baseElementSlot->Clear();
}

void CellActionGuide::ShowActionType(ActionType type, bool selected) {
    for (const auto& element : elements) {
        // Several elements may share a type, and all of them are shown.
        if (element->actionType == type) element->Show(selected);
    }
}

void CellActionGuide::ShowActions(const CellDescriptor& piece, const Moves& actions, int selectedIndex) {
    // An index outside the list, such as -1, highlights nothing unless `selectAllActions` is set.
    // With three actions and index 1, just the second is passed as selected.
    for (int i = 0; i < std::ssize(actions); ++i)
        ShowActionType(actions[i].actionType, selectAllActions || i == selectedIndex);
    // Runs for an empty list too, so a piece without actions still gets its base marker.
    ShowSelection(piece);
}

void CellActionGuide::ShowSelection(const CellDescriptor& piece) {
    node().setPosition(piece.node().position());
    // The base marker uses the deselected look, which also means that its tween is not restarted.
    if (baseElement) baseElement->Show(false);
}

void CellActionGuide::ShowSelectionSlot(Vec3 position) {
    node().setPosition(position);
    // Leaves `baseElement` alone, so one shown earlier moves along with the guide's node if it
    // lies below it.
    if (baseElementSlot) baseElementSlot->Show(false);
}

}  // namespace Vesk::MiniGames::GraphGame
