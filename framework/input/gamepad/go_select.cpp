/*
 * Keeps the highlight's node on its goal by setting the position again every frame, so it follows
 * a goal that moves.
 */
#include "framework/input/gamepad/go_select.h"

#include "platform/scene/type.h"

namespace Tarnwick::Controls {

PLATFORM_TYPE(GOSelect, Component);

void GOSelect::Describe(Type<GOSelect>& type) {
    type.Field("goal", &GOSelect::goal).Operation("SetGoal", &GOSelect::SetGoal);
}

void GOSelect::SetGoal(Node* newGoal) {
    goal = newGoal;
    // Without a goal the node keeps its last position.
    node().SetActive(newGoal != nullptr);
    if (newGoal) node().setPosition(newGoal->position());
}

void GOSelect::OnFrame() {
    SetGoal(goal);
}

}  // namespace Tarnwick::Controls
