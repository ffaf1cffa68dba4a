#pragma once

#include <vector>

#include "framework/core/prelude.h"

namespace Platform {
class Animator;
}

namespace Tarnwick::UI {
class Fader;
}

namespace Tarnwick::Map {

class MapPopupButton;

/// The picture of a level's places. It closes when one of them is chosen.
class MapPopup : public Component {
public:
    static void Describe(Type<MapPopup>& type);

    Ref<Animator> animator;  ///< has the bool "show"; the node's own unless set
    Event<MapPopupButton&> onNewItem;

    std::vector<Ref<MapPopupButton>> mapButtons;

    UI::Fader* fader() const;
    bool showing() const;

    void Show();
    void Hide();
    void FlipShow();

protected:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnButtonClick(MapPopupButton& /*button*/) { Hide(); }
    void OnNewItem(MapPopupButton& button) { onNewItem(button); }
};

}  // namespace Tarnwick::Map
