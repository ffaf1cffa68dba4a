#pragma once

#include "framework/pnc/flags/game_event.h"

namespace Tarnwick::PnC::GameEvents {

/// A flag that is on while its count passes a comparison. Setting it on counts up and setting it off counts down;
/// neither touches its node or raises `onValueChange`.
class GameEventCounter : public GameEvent {
public:
    PLATFORM_MEMBER_ENUM(Condition, Equals, GreaterThan, LessThan, GreaterThanOrEquals, LessThanOrEquals);

    static void Describe(Type<GameEventCounter>& type);

    int startingValue = 0;
    Condition condition = Condition::Equals;
    int compareValue = 0;

    virtual int value() const { return value_; }
    virtual void setValue(int value) { value_ = value; }
    void Increment() { setValue(value() + 1); }
    void Decrease() { setValue(value() - 1); }
    void Reset() { setValue(startingValue); }

    bool happened() const override;
    void setHappened(bool up) override;
    Json ToDict() const override;
    void FromDict(const Json& record) override;

protected:
    void Init() override { Reset(); }

private:
    int value_ = 0;
};

/// A counter of how many of its flags are on. It cannot be set.
class GameEventEventsCount : public GameEventCounter {
public:
    static void Describe(Type<GameEventEventsCount>& type);

    std::vector<Ref<GameEvent>> events;

    int value() const override;
    void setHappened(bool) override {}
};

}  // namespace Tarnwick::PnC::GameEvents
