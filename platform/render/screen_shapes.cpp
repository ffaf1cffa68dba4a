/*
 * Hands the described shapes and bar colour to `Screen` when the component is created; changing
 * the fields later does nothing by itself.
 */
#include "platform/render/screen_shapes.h"

#include "platform/render/screen.h"
#include "platform/scene/type.h"

namespace Platform {

PLATFORM_TYPE(ScreenShapes, Component);

void ScreenShapes::Describe(Type<ScreenShapes>& type) {
    type.Field("narrowest", &ScreenShapes::narrowest)
        .Field("widest", &ScreenShapes::widest)
        .Field("bars", &ScreenShapes::bars);
}

void ScreenShapes::OnCreate() {
    Screen::KeepShapes(narrowest, widest, bars);
}

}  // namespace Platform
