#pragma once

#include "framework/core/prelude.h"

namespace Tarnwick::Controls {

/// The pad's highlight: it sits on its goal, and hides when it has none.
class GOSelect : public Component {
public:
    static void Describe(Type<GOSelect>& type);

    Ref<Node> goal;

    void SetGoal(Node* newGoal);

protected:
    void OnFrame() override;
};

}  // namespace Tarnwick::Controls
