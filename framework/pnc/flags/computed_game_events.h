#pragma once

#include "framework/core/declarations.h"
#include "framework/pnc/flags/game_event.h"

// Flags that work out their value whenever they are read. They raise no event when it changes.
namespace Tarnwick::PnC::GameEvents {

/// On while all of its flags are.
class GameEventCompound : public GameEvent {
public:
    static void Describe(Type<GameEventCompound>& type);

    std::vector<Ref<GameEvent>> gameEvents;

    bool happened() const override;
};

/// On during the chosen kinds of play.
class GameEventControlType : public GameEvent {
public:
    static void Describe(Type<GameEventControlType>& type);

    bool touch = false;
    bool mouse = false;
    bool gamePad = false;
    bool keyboard = false;  // not read: a keyboard counts as a pad

    bool happened() const override;
};

/// On while one of the included states is active and none of the excluded ones is.
class GameEventInStates : public GameEvent {
public:
    static void Describe(Type<GameEventInStates>& type);

    std::vector<Ref<States::TimelineState>> includeStates;
    std::vector<Ref<States::TimelineState>> excludeStates;

    bool happened() const override;
};

/// Compares `value`, on the left, with an item's count: `GreaterThan` 3 is on while there are fewer than three.
class GameEventInventoryItemValue : public GameEvent {
public:
    PLATFORM_MEMBER_ENUM(Condition, Equals, GreaterThan, LessThan);

    static void Describe(Type<GameEventInventoryItemValue>& type);

    Ref<Inventory::InventoryItemAccumulative> item;
    Condition condition = Condition::Equals;
    int value = 0;

    bool happened() const override;
};

}  // namespace Tarnwick::PnC::GameEvents
