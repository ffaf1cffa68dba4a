/*
 * Places its node at the anchor's position plus an offset on every frame. An anchor given in the
 * scene works at once; otherwise a routine looks one up by name, and until it succeeds the node is
 * left where it is.
 */
#include "framework/core/components/bind_position.h"

#include "framework/core/reference_helper.h"
#include "platform/scene/type.h"

namespace Tarnwick::Utils {

PLATFORM_TYPE(BindPosition, Component);

void BindPosition::Describe(Type<BindPosition>& type) {
    type.Field("anchor", &BindPosition::anchor)
        .Field("offset", &BindPosition::offset)
        .Field("goName", &BindPosition::goName)
        .ShortForm("anchor")
        .Operation("SetAnchor", &BindPosition::SetAnchor)
        .Operation("Apply", &BindPosition::Apply);
}

// Needs an anchor, as Apply does; OnFrame and FindAnchor check for one first.
void BindPosition::SetAnchor() {
    offset = node().position() - anchor->position();
}
void BindPosition::Apply() {
    node().setPosition(anchor->position() + offset);
}

void BindPosition::OnFirstFrame() {
    if (!anchor) Start(FindAnchor());
}

void BindPosition::OnFrame() {
    if (anchor) Apply();
}

Routine BindPosition::FindAnchor() {
    co_await Until(&Components::ReferenceHelper::isInitialized);
    if (!goName.empty()) anchor = Scenes::FindNode(goName);
    // Moves the node at once instead of leaving it in its old place until the next OnFrame.
    if (anchor) Apply();
}

}  // namespace Tarnwick::Utils
