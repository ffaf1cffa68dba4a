/*
 * Maps a pointer position or a directional step to a value between two limits. All changes pass
 * through `SetSilently`, which clamps, while `setValue` adds the event. The fill and the handle
 * are derived from the value in every late frame, so code that changes the value need not touch
 * them.
 */
#include "platform/ui/widgets/slider.h"

#include "platform/scene/type.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace Platform {
namespace {

constexpr float kStepShare = 0.1f;  // of the range, for one push of a key or stick

}  // namespace

PLATFORM_TYPE(Slider, Selectable);

void Slider::Describe(Type<Slider>& type) {
    type.Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("value", &Slider::value_)
        .Field("vertical", &Slider::vertical)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("onValueChange", &Slider::onValueChange)
        .Operation("SetValue", &Slider::setValue);
}

// Compares after clamping, so pushing on at either end raises nothing.
void Slider::setValue(float value) {
    const float before = value_;
    SetSilently(value);
    if (value_ != before) onValueChange(value_);
}

void Slider::SetSilently(float value) {
    // If the limits are reversed the result is `minValue`; `std::clamp` would be undefined there.
    value_ = std::max(minValue, std::min(value, maxValue));
}

bool Slider::Handles(UiEventKind kind) const {
    return kind == UiEventKind::Drag || Selectable::Handles(kind);
}

void Slider::Handle(UiEventKind kind, const PointerEvent& event) {
    Selectable::Handle(kind, event);
    const bool movesHandle = kind == UiEventKind::Down || kind == UiEventKind::Drag;
    // A press moves the handle at once, without waiting for a drag. Usability is asked again
    // because the base returns early without telling.
    if (movesHandle && event.button == PointerButton::Primary && isUsable()) DragTo(event.position);
}

void Slider::OnCreate() {
    // Must precede the base call, which would otherwise take the graphic on the slider's own node
    // and tint that.
    if (!graphic && handle) graphic = handle->Get<Graphic>();
    Selectable::OnCreate();
    SetSilently(value_);
}

void Slider::OnLateFrame() {
    Selectable::OnLateFrame();
    const float share = InverseLerp(minValue, maxValue, value_);
    if (fill) fill->fill = share;
    if (!handle) return;
    Vec3 position = handle->localPosition();
    // Counts from the middle: a share of 0.75 on a track 200 long puts the handle at 50. The other
    // coordinate is kept.
    position[axis()] = (share - 0.5f) * UiRect::Of(node()).rect().size()[axis()];
    handle->setLocalPosition(position);
}

void Slider::OnMove(const PointerEvent& event) {
    const float along = event.move[axis()];
    // Only a push across the track may move the selection. Along it, each step is a tenth of the
    // range: 0.5 for 0 to 5.
    if (along == 0) {
        Selectable::OnMove(event);
    } else if (event.isStep) {
        setValue(value_ + Sign(along) * kStepShare * (maxValue - minValue));
    }
}

void Slider::DragTo(Vec2 screenPoint) {
    const UiRect& track = UiRect::Of(node());
    const std::optional<Vec2> point = track.ScreenToLocal(screenPoint);
    if (!point) return;
    const Rect area = track.rect();
    // On a track from -100 to 100, a point at 50 gives 0.75 of the range.
    setValue(std::lerp(minValue, maxValue, InverseLerp(area.min()[axis()], area.max()[axis()], (*point)[axis()])));
}

}  // namespace Platform
