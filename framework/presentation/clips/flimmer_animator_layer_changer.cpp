#include "framework/presentation/clips/flimmer_animator_layer_changer.h"

#include "platform/clips/puppet.h"
#include "platform/scene/type.h"

namespace Tarnwick::Flimmers {

PLATFORM_TYPE(FlimmerAnimatorLayerChanger, Component);

void FlimmerAnimatorLayerChanger::Describe(Type<FlimmerAnimatorLayerChanger>& type) {
    type.Field("root", &FlimmerAnimatorLayerChanger::root)
        .Operation("SetOffscreen", &FlimmerAnimatorLayerChanger::SetOffscreen)
        .Operation("SetSortingLayer", &FlimmerAnimatorLayerChanger::SetSortingLayer);
}

void FlimmerAnimatorLayerChanger::SetSortingOrder(int value, std::string_view) {
    if (!flimmerAnimator) return;
    // Also when the puppet has that order already, or the next frame would bring an older wish back.
    currentLayer_ = value;
    flimmerAnimator->sortingOrder = value;
}

Json FlimmerAnimatorLayerChanger::ToDict() const {
    return Json::Map({{"currentLayer", currentLayer_}});
}

void FlimmerAnimatorLayerChanger::FromDict(const Json& record) {
    currentLayer_ = record.At("currentLayer").AsInt();
    SetSortingLayer();
}

void FlimmerAnimatorLayerChanger::OnCreate() {
    if (!root) root = &node();
    currentLayer_ = kUnsetOrder;
    flimmerAnimator = root->FindBelow<Puppet>();
}

void FlimmerAnimatorLayerChanger::OnFrame() {
    SetSortingLayer();
}

void FlimmerAnimatorLayerChanger::OnDestroy() {
    if (flimmerAnimator) flimmerAnimator->Clear();
    flimmerAnimator = nullptr;
    root = nullptr;
}

}  // namespace Tarnwick::Flimmers
