/*
 * Shows and hides the map picture, with the animator's "show" bool as the one record of whether it
 * is open. While enabled it listens to the buttons below it: a click closes the popup, and news of
 * a place is passed on through `onNewItem`. Enabling must come before showing, since it fills the
 * button list.
 */
#include "framework/scene/map/map_popup.h"

#include "framework/core/reference_helper.h"
#include "framework/scene/map/map_popup_button.h"
#include "framework/ui/widgets/fader.h"
#include "platform/animation/animator.h"
#include "platform/scene/type.h"

namespace Tarnwick::Map {

PLATFORM_TYPE(MapPopup, Component);

void MapPopup::Describe(Type<MapPopup>& type) {
    type.Field("animator", &MapPopup::animator)
        .Field("onNewItem", &MapPopup::onNewItem)
        .Operation("Show", &MapPopup::Show)
        .Operation("Hide", &MapPopup::Hide)
        .Operation("FlipShow", &MapPopup::FlipShow);
}

void MapPopup::OnLoaded() {
    if (!animator) animator = node().Get<Animator>();
}

void MapPopup::OnEnable() {
    // Gathered afresh, so buttons added or removed while disabled are taken into account.
    mapButtons.clear();
    for (MapPopupButton* button : node().FindAllBelow<MapPopupButton>()) {
        mapButtons.emplace_back(button);
        button->onClick.AddOnce(this, &MapPopup::OnButtonClick);
        button->onNewItem.AddOnce(this, &MapPopup::OnNewItem);
    }
}

void MapPopup::OnDisable() {
    for (MapPopupButton* button : mapButtons) {
        if (!button) continue;
        button->onClick.RemoveAll(this);
        button->onNewItem.RemoveAll(this);
    }
}

UI::Fader* MapPopup::fader() const {
    const auto* registry = Components::ReferenceHelper::instance();
    return registry ? registry->fader.get() : nullptr;
}

bool MapPopup::showing() const {
    return animator->GetBool("show");
}

void MapPopup::Show() {
    if (showing()) return;
    // Refreshes the looks before the picture opens. This can raise `onNewItem` for a place that
    // has just stopped being a silhouette.
    for (const auto& button : mapButtons) button->UpdateState();
    if (auto* backdrop = fader()) backdrop->Show(false);
    animator->SetBool("show", true);
}

void MapPopup::Hide() {
    if (!showing()) return;
    if (auto* backdrop = fader()) backdrop->Hide(false);
    animator->SetBool("show", false);
}

void MapPopup::FlipShow() {
    showing() ? Hide() : Show();
}

}  // namespace Tarnwick::Map
