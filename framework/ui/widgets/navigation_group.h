#pragma once

#include <vector>

#include "framework/ui/forward.h"
#include "platform/ui/widgets/selectable.h"

namespace Tarnwick::UI::Menus {
class Menu;
}

namespace Tarnwick::UI {

/// Links the usable items of a menu into one line for keys and pads.
class NavigationGroup : public Component {
public:
    static void Describe(Type<NavigationGroup>& type);

    Ref<Menus::Menu> menu;  // optional
    NavigationMode mode = NavigationMode::Vertical;
    std::vector<Ref<Selectable>> items;
    bool wrap = false;

    void CreateNavigation();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRefresh(Menus::Menu& refreshed);
    std::vector<Selectable*> usableItems() const;
};

}  // namespace Tarnwick::UI
