/*
 * Describes the tutorial frame's settings by name, so that they can be reached through its type.
 */
#include "framework/pnc/tutorial_frame.h"

#include "framework/pnc/states/state_machine.h"
#include "framework/pnc/states/timeline_state.h"
#include "platform/scene/type.h"
#include "platform/ui/canvas_group.h"

namespace Tarnwick::PnC {

PLATFORM_TYPE(TutorialFrame, Component);

// The names are plain strings: renaming a member doesn't rename its field here, and the two have
// to be kept in step by hand.
void TutorialFrame::Describe(Type<TutorialFrame>& type) {
    type.Field("stateMachine", &TutorialFrame::stateMachine)
        .Field("showInStates", &TutorialFrame::showInStates)
        .Field("timeInStateToShow", &TutorialFrame::timeInStateToShow)
        .Field("canvasGroup", &TutorialFrame::canvasGroup)
        .Field("inputScheme", &TutorialFrame::inputScheme)
        .Field("hideInStates", &TutorialFrame::hideInStates)
        .Field("show", &TutorialFrame::show)
        .Field("springiness", &TutorialFrame::springiness);
}

}  // namespace Tarnwick::PnC
