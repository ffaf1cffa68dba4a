/*
 * Decides whether a hint fits the present moment. Read fills the fields from scene data, and
 * applies() then tests them against live states, flags and items on each call, storing no result.
 * A hint tied to a mini-game is judged by that game alone; otherwise the interaction and the lists
 * must all agree.
 */
#include "framework/ui/hints/hint.h"

#include <algorithm>

#include "framework/core/mini_game.h"
#include "framework/pnc/flags/game_event.h"
#include "framework/pnc/interactions/interaction.h"
#include "framework/pnc/inventory/inventory_item.h"
#include "framework/pnc/states/timeline_state.h"
#include "platform/render/sprite.h"
#include "platform/scene/type.h"

namespace Tarnwick::Hints {

namespace {

// A null entry counts as not active, so it blocks nothing in excludeStates and matches nothing in
// includeStates.
bool IsActive(const PnC::States::TimelineState* state) {
    return state && state->isActiveState();
}

// A null item counts as not carried: in mustHaveItems it keeps the hint from ever applying, in
// mustNotHaveItems it has no effect.
bool InBag(const PnC::Inventory::InventoryItem* item) {
    return item && item->inInventory();
}

bool IsOn(const PnC::GameEvents::GameEvent* flag) {
    return flag && flag->happened();
}

// Not the plain opposite of IsOn: both are false for null, so an empty entry in either flag list
// is ignored.
bool IsOff(const PnC::GameEvents::GameEvent* flag) {
    return flag && !flag->happened();
}

}  // namespace

void Hint::Describe(Type<Hint>& type) {
    type.Field("sprite", &Hint::sprite)
        .Field("interaction", &Hint::interaction)
        .Field("miniGame", &Hint::miniGame)
        .Field("excludeStates", &Hint::excludeStates)
        .Field("includeStates", &Hint::includeStates)
        .Field("mustNotEvents", &Hint::mustNotEvents)
        .Field("mustEvents", &Hint::mustEvents)
        .Field("mustHaveItems", &Hint::mustHaveItems)
        .Field("mustNotHaveItems", &Hint::mustNotHaveItems)
        .Field("miniGameLevel", &Hint::miniGameLevel)
        .Field("skipInteraction", &Hint::skipInteraction)
        .Field("skipMinigame", &Hint::skipMinigame)
        .ShortForm("sprite");
}

void Hint::Read(const Data& data, LoadContext& context) {
    ReadFields(data, *this, context);
    // Must follow ReadFields, which loads the miniGame copied here.
    if (data.isMap() && !data.Has("skipMinigame")) skipMinigame = miniGame;
}

bool Hint::applies() const {
    using std::ranges::all_of, std::ranges::any_of, std::ranges::none_of;

    if (miniGame) return miniGame->gameOn && miniGame->level() == miniGameLevel;
    if (interaction && !(interaction->conditionsOk() && all_of(interaction->inventoryItems, InBag))) return false;

    // With includeStates A and B, an active B is enough, unless B also stands in excludeStates.
    const bool statesFit =
        none_of(excludeStates, IsActive) && (includeStates.empty() || any_of(includeStates, IsActive));
    const bool flagsFit = none_of(mustNotEvents, IsOn) && none_of(mustEvents, IsOff);
    const bool itemsFit = all_of(mustHaveItems, InBag) && none_of(mustNotHaveItems, InBag);
    return statesFit && flagsFit && itemsFit;
}

bool Hint::canSkipMinigame() const {
    return skipMinigame && skipMinigame->skippable;
}

}  // namespace Tarnwick::Hints
