/*
 * Remembers the selected node on each frame and, on a frame with no selection, selects the
 * remembered one again.
 */
#include "framework/ui/widgets/prevent_deselection_group.h"

#include "platform/scene/type.h"
#include "platform/ui/events/ui_events.h"

namespace Tarnwick::UI {

PLATFORM_TYPE(PreventDeselectionGroup, Component);

void PreventDeselectionGroup::OnFrame() {
    UiEvents& events = UiEvents::Get();
    if (events.selected()) {
        sel = events.selected();
    } else if (sel) {
        events.Select(sel);
    }
}

}  // namespace Tarnwick::UI
