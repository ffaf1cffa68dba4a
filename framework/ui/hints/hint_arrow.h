#pragma once

#include "framework/ui/forward.h"

namespace Tarnwick::Hints {

/// A bobbing pointer that scenes and timelines switch on and off.
class HintArrow : public Component {
public:
    static void Describe(Type<HintArrow>& type);

    Ref<Animator> anim;

    void Show();
    void Hide();
};

}  // namespace Tarnwick::Hints
