/*
 * Shows selection by switching a list of nodes on with `Select` and off with `Deselect`, after the
 * base has stored the flag.
 */
#include "framework/ui/selectors/selector_go.h"

#include "platform/scene/type.h"

namespace Tarnwick::UI {

PLATFORM_TYPE(SelectorGO, Selector);

void SelectorGO::Describe(Type<SelectorGO>& type) {
    type.Field("sceneNodes", &SelectorGO::sceneNodes).ShortForm("sceneNodes");
}

void SelectorGO::Select() {
    Selector::Select();
    ShowNodes(true);
}

void SelectorGO::Deselect() {
    Selector::Deselect();
    ShowNodes(false);
}

void SelectorGO::ShowNodes(bool show) {
    for (Node* shown : sceneNodes) {
        // Unset entries in the list are skipped.
        if (shown) shown->SetActive(show);
    }
}

}  // namespace Tarnwick::UI
