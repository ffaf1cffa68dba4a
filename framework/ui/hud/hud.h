#pragma once

#include <vector>

#include "framework/ui/forward.h"

namespace Tarnwick::UI::Menus {
class PauseMenu;
}

namespace Tarnwick::HUD {

class ControlsFrame;
class CustomHudButton;
class HudButton;

/// A level's heads-up display. It keeps the buttons below it in step with the active states, opens the pause menu, and
/// carries the button events that states and mini-games listen to.
class Hud : public Component {
public:
    static void Describe(Type<Hud>& type);

    Ref<UI::Menus::PauseMenu> pauseMenu;
    Ref<ControlsFrame> controlsFrame;  ///< Shown as the level starts, when set.
    Ref<Hints::HintView> hintView;
    std::vector<Ref<HudButton>> hudButtons;
    Ref<PnC::Inventory::InventoryView> inventoryPanel;
    Ref<CinematicBlack> cinematicBlack;
    Ref<ClipRefs::ClipRef> noiser;

    Event<> onHintClick;
    Event<> onBackClick;
    Event<> onRestartClick;
    Event<> onInfoClick;
    Event<int> onCustomClick;

    PnC::Area::ActionZoneSelector* actionZoneSelector();
    /// False while the letterbox shows.
    bool allowHudButtons() const;

    void MenuClick();
    void HintClick() { onHintClick(); }
    void BackClick() { onBackClick(); }
    void RestartClick() { onRestartClick(); }
    void InfoClick() { onInfoClick(); }
    void CustomClick(int index) { onCustomClick(index); }

    /// Throws when no button has that index.
    CustomHudButton& GetCustomButton(int index) const;
    /// Null when no button answers to that command.
    HudButton* GetButton(ActionCommand command) const;
    /// Custom buttons refresh themselves, so there is nothing left to do.
    void RefreshCustomButtons() {}

    void RegisterEvents(bool subscribe);
    void UpdateIcon(PnC::States::TimelineState* state);

protected:
    void OnLoaded() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Ref<PnC::Area::ActionZoneSelector> actionZoneSelector_;
};

}  // namespace Tarnwick::HUD
