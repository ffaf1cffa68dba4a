#pragma once

#include "platform/core/event.h"
#include "platform/ui/widgets/selectable.h"

namespace Platform {

/// A tick box.
class Toggle : public Selectable {
public:
    static void Describe(Type<Toggle>& type);

    Ref<Node> tick;  ///< Active while the toggle is on.
    Event<bool> onValueChange;

    bool isOn() const { return isOn_; }
    /// Raises `onValueChange` when the value differs.
    void setIsOn(bool value);
    void SetSilently(bool value);

protected:
    void OnCreate() override;
    void OnActivate() override { setIsOn(!isOn_); }

private:
    bool isOn_ = false;
};

}  // namespace Platform
