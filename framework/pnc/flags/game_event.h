#pragma once

#include <string>
#include <vector>

#include "framework/core/prelude.h"
#include "platform/core/json.h"

namespace Tarnwick::PnC::GameEvents {

class GameEventGroup;

/// A story flag. Its node is active while it is on, so whatever lies below comes and goes with it.
class GameEvent : public Component {
public:
    static void Describe(Type<GameEvent>& type);

    /// Whether a change is worth an autosave.
    bool saveOnChange = true;
    Ref<GameEventGroup> group;
    Event<GameEvent*> onValueChange;

    virtual bool happened() const { return mHappened; }
    virtual void setHappened(bool value);
    void SetOn() { setHappened(true); }
    void SetOff() { setHappened(false); }
    void ToggleValue() { setHappened(!happened()); }

    const std::string& key() const { return name(); }
    virtual Json ToDict() const;
    virtual void FromDict(const Json& record);

protected:
    void OnCreate() override { Init(); }
    virtual void Init();

private:
    void Store(bool value);

    bool mHappened = false;
};

/// Of the flags below it, at most one is on.
class GameEventGroup : public Component {
public:
    static void Describe(Type<GameEventGroup>& type);

    std::vector<Ref<GameEvent>> gameEvents;

    void AllOff();

protected:
    void OnCreate() override;
};

}  // namespace Tarnwick::PnC::GameEvents
