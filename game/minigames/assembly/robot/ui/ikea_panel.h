#pragma once

#include <vector>

#include "game/minigames/assembly/robot/forward.h"

namespace Vesk::MiniGames::Ikea::UI {

/// The row of buttons from which parts and tools are taken.
class IkeaPanel : public Component {
public:
    static void Describe(Type<IkeaPanel>& type);

    /// From right to left.
    std::vector<Ref<IkeaButton>> selectableButtons;
    Ref<IkeaButton> selected;
    Ref<CanvasGroup> canvasGroup;
    Event<> onClick;

    /// -1 when none is selected.
    int selectedIndex() const;

    void OnButtonClick(IkeaButton* button);
    void ToggleRight() { Step(-1); }
    void ToggleLeft() { Step(1); }
    void UpdateSelection();
    /// A panel that is not shown is only dimmed, and takes no presses.
    void Show(bool show);
    void ClearUsing();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Step(int by);
};

}  // namespace Vesk::MiniGames::Ikea::UI
