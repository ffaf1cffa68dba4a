#pragma once

#include "framework/ui/forward.h"

namespace Tarnwick::CheatScreen {

/// The pages of the cheat screen.
PLATFORM_ENUM(ContainerType, GameEvent, StateMachine, Timeline, Inventory, Save);

/// Says which page a button belongs to.
class ButtonType : public Component {
public:
    static void Describe(Type<ButtonType>& type);

    ContainerType type = ContainerType::GameEvent;
};

/// Says which page a panel belongs to.
class ContainerTransform : public Component {
public:
    static void Describe(Type<ContainerTransform>& type);

    ContainerType type = ContainerType::GameEvent;
};

}  // namespace Tarnwick::CheatScreen
