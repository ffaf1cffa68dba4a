#pragma once

#include "platform/core/event.h"
#include "platform/ui/widgets/selectable.h"

namespace Platform {

class Image;

/// A value chosen by dragging along the node's rectangle, or by stepping along it while selected.
class Slider : public Selectable {
public:
    static void Describe(Type<Slider>& type);

    float minValue = 0;
    float maxValue = 1;
    bool vertical = false;
    Ref<Image> fill;   ///< Filled as far as the value.
    Ref<Node> handle;  ///< A centre-anchored child, moved from end to end.
    Event<float> onValueChange;

    float value() const { return value_; }
    /// Keeps the value in range, and raises `onValueChange` when it differs.
    void setValue(float value);
    void SetSilently(float value);

    bool Handles(UiEventKind kind) const override;
    void Handle(UiEventKind kind, const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnMove(const PointerEvent& event) override;

private:
    void DragTo(Vec2 screenPoint);
    int axis() const { return vertical ? 1 : 0; }

    float value_ = 0;
};

}  // namespace Platform
