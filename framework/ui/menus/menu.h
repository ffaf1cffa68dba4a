#pragma once

#include <functional>

#include "framework/ui/forward.h"

namespace Platform {
struct ActionEvent;
}

namespace Tarnwick::UI::Menus {

/// The base of every menu screen. While shown it has a selection, hears the menu actions, and knows whom to tell when
/// the player backs out.
class Menu : public Component {
public:
    using Callback = std::function<void(Menu&)>;

    static void Describe(Type<Menu>& type);

    bool showOnAwake = false;
    bool hideOnAwake = false;
    /// Unset, each of these three is the one on the same node, if there is one.
    Ref<CanvasGroup> canvasGroup;
    Ref<CanvasGroupFader> fader;
    Ref<NavigationGroup> navigationGroup;
    Ref<Node> firstSelected;
    Ref<Node> currentSelected;
    Event<Menu&> onRefresh;      ///< The menu shows, or is back from a popup.
    bool overrideInput = false;  ///< Set while another screen has the input.
    Ref<SoundEmitter> select_sfx;
    Ref<SoundEmitter> press_sfx;

    /// Null until the input is ready.
    static InputPlayer* player();
    bool interactable() const;
    void setInteractable(bool value);
    /// Seconds since it showed; negative while hidden, behind a popup, and for a second after one.
    double timeInMenu() const { return Time::SecondsSince(showStart); }

    virtual void Show(Callback back, bool immediate);
    virtual void Hide(bool immediate);
    virtual void Back();
    virtual void OnHorizontalClick(float /*value*/) {}
    virtual void OnCancelClicked() { Back(); }
    virtual void OnMenuExit() { Back(); }
    virtual void ShowPopup(Menu& popup);
    virtual void BackFromPopup(Menu& popup);
    void SelectFirst();

protected:
    void OnLoaded() override;
    void OnEnable() override { setInteractable(true); }
    void OnDisable() override { setInteractable(false); }
    void OnFirstFrame() override { Start(Begin()); }
    /// Shows or hides the menu as its settings ask, then gives its buttons their sound.
    virtual Routine Begin();
    Routine SelectFirstDo();

    Callback onBack;

private:
    void OnInputUpdate(const ActionEvent& event);
    void AddPressSounds();

    Time::Moment showStart = Time::Moment::Never();
};

}  // namespace Tarnwick::UI::Menus
