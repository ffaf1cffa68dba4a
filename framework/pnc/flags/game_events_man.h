#pragma once

#include <string>
#include <vector>

#include "framework/core/declarations.h"
#include "framework/core/save/savable.h"

namespace Tarnwick::PnC::GameEvents {

/// Saves the story flags below it, by name, and passes on their changes.
class GameEventsMan : public Component, public Save::ISavable {
public:
    std::vector<Ref<GameEvent>> gameEvents;
    Event<GameEvent*> onValueChange;

    const std::string& GetKey() const { return name(); }
    bool shouldSerialize() const override { return true; }
    Json ToDict() const override;
    void FromDict(const Json& record) override;

protected:
    void OnCreate() override;
};

}  // namespace Tarnwick::PnC::GameEvents
