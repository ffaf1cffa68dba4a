/*
 * Three contact listeners share what they learn through ObjectInfo and the Scale. CartLimits
 * switches canBeUse, which the scale reads when it weighs; TrackChecker lists what touches the
 * track; RoofTop lists what overlaps it and flings that away when the scale raises
 * theWeightIsRight.
 */
#include "game/minigames/arcade/crane/machine/volumes.h"

#include "game/minigames/arcade/crane/machine/scale.h"
#include "game/minigames/arcade/crane/object_info.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::RopeMagnet {

PLATFORM_TYPE(CartLimits, Component);
PLATFORM_TYPE(TrackChecker, Component);
PLATFORM_TYPE(RoofTop, Component);

void CartLimits::OnOverlapBegin(const Contact& contact) {
    if (ObjectInfo* object = ObjectInfo::Of(contact)) object->canBeUse = false;
}

void CartLimits::OnOverlapEnd(const Contact& contact) {
    if (ObjectInfo* object = ObjectInfo::Of(contact)) object->canBeUse = true;
}

ObjectInfo* TrackChecker::firstObstacle() const {
    // A listed reference can be null, so a list with entries may still mean a clean track.
    for (ObjectInfo* object : objectInfos) {
        if (object) return object;
    }
    return nullptr;
}

void TrackChecker::OnContactBegin(const Contact& contact) {
    std::erase_if(objectInfos, [](const Ref<ObjectInfo>& object) { return !object; });
    // Unlike the overlap lists, this one takes an object once for each contact begun. One that
    // begins two contacts is listed twice and stays an obstacle until both have ended.
    if (ObjectInfo* object = ObjectInfo::Of(contact)) objectInfos.emplace_back(object);
}

void TrackChecker::OnContactEnd(const Contact& contact) {
    RemoveOnce(objectInfos, ObjectInfo::Of(contact));
}

void RoofTop::Describe(Type<RoofTop>& type) {
    type.Field("scale", &RoofTop::scale)
        .Field("coinVelocity", &RoofTop::coinVelocity)
        .Field("coinAngularVelocity", &RoofTop::coinAngularVelocity)
        .Field("offset", &RoofTop::offset);
}

void RoofTop::OnEnable() {
    scale->theWeightIsRight.AddOnce(this, &RoofTop::TheWeightIsRight);
}

void RoofTop::OnOverlapStay(const Contact& contact) {
    AddOnce(ObjectInfos, ObjectInfo::Of(contact));
}

void RoofTop::OnOverlapEnd(const Contact& contact) {
    RemoveOnce(ObjectInfos, ObjectInfo::Of(contact));
}

void RoofTop::TheWeightIsRight() {
    for (ObjectInfo* object : ObjectInfos) {
        // What the magnet holds is left alone.
        if (object && !object->isConnected()) object->Fling(coinVelocity, Vec2(offset), coinAngularVelocity);
    }
}

}  // namespace Vesk::MiniGames::RopeMagnet
