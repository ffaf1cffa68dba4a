#pragma once

#include "framework/ui/forward.h"

namespace Tarnwick::UI {

/// Gives a button a short punch of scale.
class ClickEffect : public Component {
public:
    static void Describe(Type<ClickEffect>& type);

    void Click();
};

}  // namespace Tarnwick::UI
