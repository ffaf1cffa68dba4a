#include "platform/ui/canvas_group.h"

#include "platform/scene/type.h"

namespace Platform {

PLATFORM_TYPE(CanvasGroup, Component);

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .ShortForm("alpha")
        .Operation("SetAlpha", [](CanvasGroup& group, float value) { group.alpha = value; })
        .Operation("SetInteractable", [](CanvasGroup& group, bool value) { group.interactable = value; })
        .Operation("SetBlocksRaycasts", [](CanvasGroup& group, bool value) { group.blocksRaycasts = value; });
}

GroupEffect GroupEffect::On(const Node* node) {
    return node ? On(node->parent()).Within(*node) : GroupEffect{};
}

GroupEffect GroupEffect::Within(const Node& node) const {
    const auto* group = node.Get<CanvasGroup>();
    if (!group || !group->enabled()) return *this;
    return {alpha * group->alpha, interactable && group->interactable, blocksRaycasts && group->blocksRaycasts};
}

}  // namespace Platform
