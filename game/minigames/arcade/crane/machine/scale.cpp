/*
 * Keeps a list of the objects in its trigger and adds up the weight of the settled ones each
 * frame. While the sum stays within the goal band a timer runs, and when it is full the sequence
 * flag is set and theWeightIsRight is raised. A sum outside the band puts the timer back to zero.
 */
#include "game/minigames/arcade/crane/machine/scale.h"

#include "framework/presentation/clips/clip_ref.h"
#include "game/minigames/arcade/crane/object_info.h"
#include "platform/audio/sound_emitter.h"
#include "platform/physics/body.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::RopeMagnet {
namespace {

using Tarnwick::ClipRefs::WrapMode;

constexpr float kRestingSpeed = 1;

// What still hangs on the magnet, reaches over the cart's edge or is moving adds nothing, so a
// load counts only once it has been let go and come to rest.
bool Counts(const ObjectInfo& object) {
    return !object.isConnected() && object.canBeUse && object.rigidbody &&
           glm::length(object.rigidbody->velocity()) < kRestingSpeed;
}

}  // namespace

PLATFORM_TYPE(Scale, Component);

void Scale::Describe(Type<Scale>& type) {
    type.Field("maxWeight", &Scale::maxWeight)
        .Field("range", &Scale::range)
        .Field("timeToInitialize", &Scale::timeToInitialize)
        .Field("wagonLightBakedL", &Scale::wagonLightBakedL)
        .Field("LightAudio", &Scale::LightAudio);
}

// Overlap is reported again and again, so the list must not take an object twice, or its weight
// would be counted double.
void Scale::OnOverlapStay(const Contact& contact) {
    AddOnce(objectInfos, ObjectInfo::Of(contact));
}

void Scale::OnOverlapEnd(const Contact& contact) {
    RemoveOnce(objectInfos, ObjectInfo::Of(contact));
}

void Scale::SetWeight() {
    currentWeight = 0;
    for (const ObjectInfo* object : objectInfos) {
        if (object && Counts(*object)) currentWeight += object->weight;
    }
    onWeightChange(currentWeight, maxWeight);
}

// The sum must be fresh before it is compared. With maxWeight 26 and range 1 the goal is 13, and
// 12 to 14 passes, both ends included.
void Scale::OnFrame() {
    SetWeight();
    currentWeight >= minGoalWeight() && currentWeight <= maxGoalWeight() ? CountDown() : WaitForLoad();
}

void Scale::CountDown() {
    if (LightAudio && !LightAudio->isPlaying()) LightAudio->Play();
    timer += Time::delta();
    if (!theSequenceIsOn) ShowLight("on_loop", true);
    if (timer < timeToInitialize) return;

    // The flag is set before the event, so listeners already find the sequence on.
    ShowLight("on_idle", true);
    theSequenceIsOn = true;
    theWeightIsRight();
    timer = 0;
}

void Scale::WaitForLoad() {
    if (LightAudio && LightAudio->isPlaying()) LightAudio->Stop();
    if (!theSequenceIsOn) ShowLight("off_idle", false);
    if (std::exchange(onTheWayOut, false)) {
        wagonLightBakedL->SetSequence("off_idle", true, WrapMode::Loop);
        theSequenceIsOn = false;
    }
    timer = 0;
}

void Scale::ShowLight(std::string_view sequence, bool loop) {
    if (wagonLightBakedL->currentSequenceName() == sequence) return;
    wagonLightBakedL->SetSequence(sequence, true, loop ? WrapMode::Loop : WrapMode::Once);
}

}  // namespace Vesk::MiniGames::RopeMagnet
