#pragma once

#include <string>
#include <vector>

#include "framework/ui/cheats/container_type.h"

namespace Tarnwick::CheatScreen {

inline constexpr Color kHighlight{1, 0.92156863f, 0.015686275f, 1};
inline constexpr Color kPlain{1, 1, 1, 1};
inline constexpr Color kFlagOn{0, 1, 0, 1};
inline constexpr Color kFlagOff{1, 0, 0, 1};
inline constexpr Color kActiveState{1, 0, 1, 1};

/// The cheat screen's buttons. Each is made once for its column and name, and after that only shown and hidden.
class ButtonPool {
public:
    Ref<Button> cutout;  ///< What new buttons are copied from.

    /// Shows the button, plain and with nothing to do. An empty `id` gives none.
    Button* CreateButton(const std::string& id, Node& column, ContainerType page);
    static void ClearStage(Node& column);
    /// Highlights `button` and makes the rest of its column plain.
    static void SetSelectedButton(Button& button);
    /// Shows those of the page's buttons whose name holds the text, and hides those of other pages that hold it.
    void Search(const std::string& text, ContainerType page) const;

    static Color& ColorOf(Button& button);

private:
    std::vector<Ref<Button>> buttons;
};

}  // namespace Tarnwick::CheatScreen
