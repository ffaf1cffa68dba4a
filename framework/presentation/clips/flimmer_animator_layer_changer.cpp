/*
 * A puppet's sorting order is kept in currentLayer_ and pushed to the puppet every frame. Setters
 * that only change the field therefore show up at the next OnFrame, while SetSortingOrder and
 * FromDict act at once. The puppets are looked up once, in OnCreate, and are not searched for
 * again.
 */
#include "framework/presentation/clips/flimmer_animator_layer_changer.h"

#include "platform/clips/puppet.h"
#include "platform/scene/type.h"

namespace Tarnwick::Flimmers {
namespace {

/// The first puppet below the node, not counting the node itself.
Puppet* FirstInChildren(const Node& node, Search search) {
    for (const Node* child : node.children()) {
        // Each child is searched with all that lies below it before its next sibling, so a deep
        // puppet under the first child beats a shallow one under the second.
        if (auto* puppet = child->FindBelow<Puppet>(search)) return puppet;
    }
    return nullptr;
}

}  // namespace

PLATFORM_TYPE(FlimmerAnimatorLayerChanger, Component);

void FlimmerAnimatorLayerChanger::Describe(Type<FlimmerAnimatorLayerChanger>& type) {
    type.Field("root", &FlimmerAnimatorLayerChanger::root)
        .Operation("SetOffscreen", &FlimmerAnimatorLayerChanger::SetOffscreen)
        .Operation("SetSortingLayer", &FlimmerAnimatorLayerChanger::SetSortingLayer);
}

void FlimmerAnimatorLayerChanger::SetSortingOrder(int value, std::string_view) {
    if (!flimmerAnimator || flimmerAnimator->sortingOrder == value) return;
    // The field has to change along with the puppet, or the next OnFrame would put the old order
    // back.
    currentLayer_ = value;
    flimmerAnimator->sortingOrder = value;  // a puppet draws in its new order without being reloaded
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
    // A saved order must be restored after this point, because the reset here would wipe it.
    currentLayer_ = kUnsetOrder;
    flimmerAnimator = FirstInChildren(*root, Search::Active);
    objectsManager = FirstInChildren(node(), Search::IncludeInactive);
}

void FlimmerAnimatorLayerChanger::OnFrame() {
    SetSortingLayer();
}

void FlimmerAnimatorLayerChanger::OnDestroy() {
    // The two may be different puppets when root points elsewhere: the one under this node is
    // cleared, the other only lets go of its texture source.
    if (objectsManager) objectsManager->Clear();
    if (flimmerAnimator) flimmerAnimator->textureSource = nullptr;
    flimmerAnimator = nullptr;
    root = nullptr;
}

}  // namespace Tarnwick::Flimmers
