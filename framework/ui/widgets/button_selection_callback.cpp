/*
 * Listens to the select and deselect events of a trigger and copies the matching colour of the
 * button to its label. The colours are read at each event, so a change to the button's colours
 * shows from the next event on.
 */
#include "framework/ui/widgets/button_selection_callback.h"

#include "platform/scene/type.h"
#include "platform/ui/events/event_trigger.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"

namespace Tarnwick::UI {

PLATFORM_TYPE(ButtonSelectionCallback, Component);

void ButtonSelectionCallback::Describe(Type<ButtonSelectionCallback>& type) {
    type.Field("button", &ButtonSelectionCallback::button)
        .Field("trigger", &ButtonSelectionCallback::trigger)
        .Field("myText", &ButtonSelectionCallback::myText);
}

void ButtonSelectionCallback::OnButtonSelected() {
    myText->color = button->selectedColor;
}

void ButtonSelectionCallback::OnButtonDeselected() {
    myText->color = button->normalColor;
}

void ButtonSelectionCallback::FindMe() {
    trigger = &EventTrigger::Of(node());
    button = node().Get<Button>();
    myText = node().FindBelow<Label>();
}

void ButtonSelectionCallback::OnFirstFrame() {
    // `trigger` alone decides: with it set beforehand, `button` and `myText` must be set too, and
    // with it unset `FindMe` replaces all three.
    if (!trigger) FindMe();
    trigger->onSelect.Add(this, [this](const PointerEvent&) { OnButtonSelected(); });
    trigger->onDeselect.Add(this, [this](const PointerEvent&) { OnButtonDeselected(); });
}

}  // namespace Tarnwick::UI
