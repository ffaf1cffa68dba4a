#pragma once

#include <string>
#include <vector>

#include "framework/ui/cursor/cursorable.h"
#include "framework/ui/menus/menu.h"
#include "platform/input/mapping/input_mapper.h"

namespace Platform {
class Button;
class Label;
}  // namespace Platform

namespace Tarnwick::UI::Menus {

/// The controls screen: one row for each action, showing what it is bound to. Clicking a row binds it to the next
/// element pressed on the pad or mouse. The keyboard is shown but cannot be changed. Leaving saves.
class ControlsSettingMenu : public Menu, public HUD::ICursorable {
public:
    struct Row {
        int actionId = 0;
        AxisRange actionRange = AxisRange::Full;
        Ref<Button> button;
        Ref<Label> text;
    };

    static void Describe(Type<ControlsSettingMenu>& type);

    Ref<Label> controllerNameUIText;
    Ref<Label> statusUIText;
    std::vector<std::string> ActionName;  ///< The actions on offer. Their rows follow the input settings' order.
    // The rows take the buttons in this order.
    Ref<Button> MovementR;
    Ref<Button> MovementL;
    Ref<Button> UseButton;
    Ref<Button> BackButton;
    Ref<Button> HintButton;
    Ref<Button> InventoryButton;
    Ref<Button> ToggleRightButton;
    Ref<Button> ToggleLeftButton;
    Ref<Button> MenuButton;
    Ref<Node> popUpWindow;  ///< Shown while listening.

    const std::vector<Row>& rows() const { return rows_; }

    /// The pause menu calls this just before `Show`.
    void OnPressButton();
    void Show(Callback back, bool immediate) override;
    void Hide(bool immediate) override;
    void Back() override;

    /// Nothing is saved until `Back`.
    void LoadDefaultMaps();
    void InitializeUI();
    void OnControllerSelected(ControllerType controllerType);

    Controls::ActionCommand getCursorCommand() const override;
    const std::string& name() const override { return Component::name(); }
    int cursorPriority() const override { return 1000; }

protected:
    void OnFrame() override { inputMapper.Poll(); }

private:
    const Controller* controller() const;
    ControllerMap* controllerMap() const;

    Routine StartDo();
    void SetButtons();
    void SelectUsersController();
    void SetSelectedController(ControllerType controllerType);

    void RedrawUI();
    void DrawKeyboardView();
    void DrawRow(std::size_t index, const ControllerMap* map, bool interactable);

    void OnInputFieldClicked(std::size_t index, int actionElementMapToReplaceId);
    Routine Listen(Row row, int bindingId);
    void OnControllerChanged(const Controller& changed);
    void OnInputMapped(const ControllerMap& map, const Binding& binding);
    void OnStopped();
    Routine StopOverride();

    InputMapper inputMapper;
    ControllerType selectedControllerType = ControllerType::Keyboard;
    int selectedControllerId = 0;  // -1 while the joystick is selected and there is none
    std::vector<Row> rows_;
    std::vector<Ref<Button>> buttons;
    bool showing = false;
    int serial = 0;
};

}  // namespace Tarnwick::UI::Menus
