/*
 * Switches the pointer through the animator's "on" flag, so how it appears and leaves is up to the
 * animator, and repeating a call changes nothing.
 */
#include "framework/ui/hints/hint_arrow.h"

#include "platform/animation/animator.h"
#include "platform/scene/type.h"

namespace Tarnwick::Hints {

PLATFORM_TYPE(HintArrow, Component);

void HintArrow::Describe(Type<HintArrow>& type) {
    type.Field("anim", &HintArrow::anim).Operation("Show", &HintArrow::Show).Operation("Hide", &HintArrow::Hide);
}

void HintArrow::Show() {
    anim->SetBool("on", true);
}

void HintArrow::Hide() {
    anim->SetBool("on", false);
}

}  // namespace Tarnwick::Hints
