/*
 * Links a row or column of selectables so that moving from one reaches the next usable one. The
 * links are rebuilt when the group is enabled and at each refresh of its menu, since items may
 * have been hidden or disabled in between. A refresh also selects the first usable item.
 */
#include "framework/ui/widgets/navigation_group.h"

#include "framework/ui/menus/menu.h"
#include "platform/scene/type.h"

namespace Tarnwick::UI {

PLATFORM_TYPE(NavigationGroup, Component);

void NavigationGroup::Describe(Type<NavigationGroup>& type) {
    type.Field("menu", &NavigationGroup::menu)
        .Field("mode", &NavigationGroup::mode)
        .Field("items", &NavigationGroup::items)
        .Field("wrap", &NavigationGroup::wrap)
        .Operation("CreateNavigation", &NavigationGroup::CreateNavigation);
}

void NavigationGroup::CreateNavigation() {
    if (mode != NavigationMode::Horizontal && mode != NavigationMode::Vertical) return;

    const std::vector<Selectable*> line = usableItems();
    for (std::size_t i = 0; i < line.size(); ++i) {
        // With A, B and C in line and `wrap` set, A's previous is C and C's next is A; without it
        // both are null. A lone item that wraps links to itself.
        Selectable* previous = i > 0 ? line[i - 1] : wrap ? line.back() : nullptr;
        Selectable* next = i + 1 < line.size() ? line[i + 1] : wrap ? line.front() : nullptr;

        auto& links = line[i]->navigation;
        // This also drops the links across the line, so only the two set below remain.
        links = {};
        links.mode = NavigationMode::Explicit;
        (mode == NavigationMode::Horizontal ? links.left : links.up) = previous;
        (mode == NavigationMode::Horizontal ? links.right : links.down) = next;
    }
}

void NavigationGroup::OnEnable() {
    if (menu) menu->onRefresh.AddOnce(this, &NavigationGroup::OnRefresh);
    CreateNavigation();
}

void NavigationGroup::OnDisable() {
    if (menu) menu->onRefresh.Remove(this, &NavigationGroup::OnRefresh);
}

void NavigationGroup::OnRefresh(Menus::Menu& /*refreshed*/) {
    CreateNavigation();
    if (const auto line = usableItems(); !line.empty()) line.front()->Select();
}

std::vector<Selectable*> NavigationGroup::usableItems() const {
    std::vector<Selectable*> usable;
    for (Selectable* item : items) {
        if (item && item->node().activeInHierarchy() && item->interactable) usable.push_back(item);
    }
    return usable;
}

}  // namespace Tarnwick::UI
