#pragma once

#include "framework/ui/forward.h"

namespace Tarnwick::UI {

/// Colours a button's label as the button is selected and deselected.
class ButtonSelectionCallback : public Component {
public:
    static void Describe(Type<ButtonSelectionCallback>& type);

    Ref<Button> button;
    Ref<EventTrigger> trigger;
    Ref<Label> myText;

    void OnButtonSelected();
    void OnButtonDeselected();
    /// Takes the button and the trigger from this node, and the label from below it.
    void FindMe();

protected:
    void OnFirstFrame() override;
};

}  // namespace Tarnwick::UI
