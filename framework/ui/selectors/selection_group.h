#pragma once

#include <vector>

#include "framework/input/control_type.h"
#include "framework/ui/forward.h"

namespace Tarnwick::UI {

/// A column of selectors that the stick steps through and a command clicks.
class SelectionGroup : public Component {
public:
    static void Describe(Type<SelectionGroup>& type);

    std::vector<Controls::ControlType> supportedControls;  ///< Empty: all of them.
    InputLayer layer = InputLayer::None;
    ActionCommand actionCommand = ActionCommand::USE;
    Ref<Selector> defaultSelector;
    Ref<Selector> selected;
    std::vector<Ref<Selector>> verticalSelectors;  ///< Top first.

    void UpdateSelection();
    void MoveUp() { MoveBy(-1); }
    void MoveDown() { MoveBy(1); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool supported() const;
    bool Hears(InputLayer eventLayer) const;
    void MoveBy(int places);
    void OnMove(InputLayer eventLayer, Vec2 movement);
    void OnClick(InputLayer eventLayer, ActionCommand command);

    Time::Moment moveTime;
};

}  // namespace Tarnwick::UI
