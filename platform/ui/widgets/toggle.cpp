/*
 * Keeps a flag and shows it by activating the tick node; only `setIsOn` raises the event.
 */
#include "platform/ui/widgets/toggle.h"

#include "platform/scene/type.h"

namespace Platform {

PLATFORM_TYPE(Toggle, Selectable);

void Toggle::Describe(Type<Toggle>& type) {
    type.Field("isOn", &Toggle::isOn_)
        .Field("tick", &Toggle::tick)
        .Field("onValueChange", &Toggle::onValueChange)
        .Operation("SetIsOn", &Toggle::setIsOn);
}

void Toggle::setIsOn(bool value) {
    if (value == isOn_) return;
    SetSilently(value);
    onValueChange(value);
}

void Toggle::SetSilently(bool value) {
    isOn_ = value;
    if (tick) tick->SetActive(value);
}

void Toggle::OnCreate() {
    Selectable::OnCreate();
    // Brings the tick in line with the starting value, without raising `onValueChange`.
    SetSilently(isOn_);
}

}  // namespace Platform
