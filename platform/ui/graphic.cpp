/*
 * Describes the fields that graphics share and finds the rectangle on a graphic's own node and the
 * nearest canvas above it.
 */
#include "platform/ui/graphic.h"

#include "platform/scene/type.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace Platform {

PLATFORM_TYPE(Graphic, Component);

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Operation("SetRaycastTarget", [](Graphic& graphic, bool value) { graphic.raycastTarget = value; });
}

UiRect& Graphic::rect() const {
    return UiRect::Of(node());
}

Canvas* Graphic::canvas() const {
    return node().FindAbove<Canvas>(Search::IncludeInactive);
}

// Adds the rectangle now if the node has none.
void Graphic::OnCreate() {
    UiRect::Of(node());
}

}  // namespace Platform
