#pragma once

#include <vector>

#include "framework/ui/forward.h"

namespace Tarnwick::Hints {

/// A picture of what to do next, the conditions under which it is the thing to do, and how that step can be skipped.
struct Hint {
    static void Describe(Type<Hint>& type);

    Asset<Sprite> sprite;
    Ref<PnC::Interactions::Interaction> interaction;
    Ref<Components::MiniGame> miniGame;  ///< When set, only this and `miniGameLevel` count.
    std::vector<Ref<PnC::States::TimelineState>> excludeStates;
    std::vector<Ref<PnC::States::TimelineState>> includeStates;
    std::vector<Ref<PnC::GameEvents::GameEvent>> mustNotEvents;
    std::vector<Ref<PnC::GameEvents::GameEvent>> mustEvents;
    std::vector<Ref<PnC::Inventory::InventoryItem>> mustHaveItems;
    std::vector<Ref<PnC::Inventory::InventoryItem>> mustNotHaveItems;
    int miniGameLevel = 0;
    Ref<PnC::Interactions::Interaction> skipInteraction;
    Ref<Components::MiniGame> skipMinigame;  ///< In a scene file it is `miniGame` unless it is written.

    void Read(const Data& data, LoadContext& context);

    bool applies() const;
    bool offersSkip() const { return skipInteraction || skipMinigame; }
    bool canSkipMinigame() const;
};

}  // namespace Tarnwick::Hints
