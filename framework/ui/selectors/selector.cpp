/*
 * Sets the starting state of a selector and holds `SelectForced`, which changes look and flag
 * together; `Init`, `Reset` and `UpdateSelection` all end there unless a kind overrides them.
 */
#include "framework/ui/selectors/selector.h"

#include "framework/input/controls_settings.h"
#include "platform/scene/type.h"

namespace Tarnwick::UI {

PLATFORM_TYPE(Selector, Component);

void Selector::Describe(Type<Selector>& type) {
    type.Field("selectedOnStart", &Selector::selectedOnStart)
        .Field("clickEvent", &Selector::clickEvent)
        .Operation("Select", [](Selector& selector) { selector.Select(true); })
        .Operation("Deselect", [](Selector& selector) { selector.Select(false); })
        .Operation("Click", &Selector::Click)
        .Operation("UpdateSelection", &Selector::UpdateSelection);
}

bool Selector::isSelectedOnStart() const {
    return selectedOnStart && ControlsSettings::isGamePadKeyboard();
}

void Selector::Init() {
    SelectForced(isSelectedOnStart());
}

void Selector::SelectForced(bool value) {
    if (value) {
        Select();
    } else {
        Deselect();
    }
    // Stored here because a kind's own `Select()` or `Deselect()` may change only the look and
    // leave the flag alone.
    selected_ = value;
}

}  // namespace Tarnwick::UI
