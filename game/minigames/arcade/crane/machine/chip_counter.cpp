/*
 * Collects the chips that enter a trigger, shows their count against the goal and raises
 * onReachGoal once that is reached.
 */
#include "game/minigames/arcade/crane/machine/chip_counter.h"

#include "game/minigames/arcade/crane/object_info.h"
#include "platform/audio/sound_emitter.h"
#include "platform/physics/body.h"
#include "platform/scene/type.h"
#include "platform/ui/label.h"

namespace Vesk::MiniGames::RopeMagnet {

PLATFORM_TYPE(ChipCounter, Component);

void ChipCounter::Describe(Type<ChipCounter>& type) {
    type.Field("goal", &ChipCounter::goal)
        .Field("counterText", &ChipCounter::counterText)
        .Field("coinEnterSound", &ChipCounter::coinEnterSound)
        .Field("goalReachedSound", &ChipCounter::goalReachedSound)
        .Field("onReachGoal", &ChipCounter::onReachGoal);
}

void ChipCounter::Restart() {
    // The list is emptied first, so ShowCount writes zero whatever is still to be destroyed. An
    // entry may be gone already, because CartMovement::OnRestart destroys the chips it has paid
    // out.
    for (ObjectInfo* chip : std::exchange(chips, {})) {
        if (chip) chip->node().Destroy();
    }
    ShowCount();
}

void ChipCounter::OnOverlapBegin(const Contact& contact) {
    const Body* body = contact.otherBody<Body>();
    ObjectInfo* chip = body ? body->node().Get<ObjectInfo>() : nullptr;
    if (!chip || chip->objectType != ObjectInfo::ObjectType::Chip) return;

    // The chip is switched off but kept in the list, because the count is the length of that list.
    chip->node().SetActive(false);
    chips.emplace_back(chip);
    if (coinEnterSound) coinEnterSound->Play();
    ShowCount();
    if (counter() < goal) return;
    onReachGoal();
    if (goalReachedSound) goalReachedSound->Play();
}

void ChipCounter::ShowCount() {
    if (counterText) counterText->text = fmt::format("{}/{}", counter(), goal);
}

}  // namespace Vesk::MiniGames::RopeMagnet
