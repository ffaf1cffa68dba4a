#pragma once

#include "game/minigames/arcade/crane/forward.h"
#include "platform/physics/contact.h"

namespace Vesk::MiniGames::RopeMagnet {

/// Something that the crane can push or lift, and the scale can weigh.
class ObjectInfo : public Component, public ContactListener {
public:
    PLATFORM_MEMBER_ENUM(ObjectType, Metal, Wood, Chip);

    static void Describe(Type<ObjectInfo>& type);
    /// The other party of a contact; null when that is no such object.
    static ObjectInfo* Of(const Contact& contact) { return contact.otherNode().Get<ObjectInfo>(); }

    ObjectType objectType = ObjectType::Metal;
    float weight = 0;
    /// Impacts between these speeds are heard between these volumes.
    float minVelocityAudio = 0;
    float maxVelocityAudio = 0;
    float minVolume = 0;
    float maxVolume = 1;
    Ref<SoundEmitter> collisionAudio;

    Event<> onConnected;

    Ref<Body> rigidbody;
    bool canBeUse = true;  ///< False while it hangs over the cart's edge.

    bool isMagnetic() const { return objectType != ObjectType::Wood; }
    /// Whether the magnet holds it.
    bool isConnected() const { return isConnected_; }
    void setIsConnected(bool value);

    void Restart() { node().SetActive(true); }
    /// Throws it, off by up to `spread` on each axis.
    void Fling(Vec3 velocity, Vec2 spread, Vec3 spin);

    void OnContactBegin(const Contact& contact) override;

protected:
    void OnEnable() override;

private:
    bool isConnected_ = false;
};

/// Null, and an object that is listed already, are left out.
void AddOnce(ObjectList& list, ObjectInfo* object);
/// Removes one mention of the object.
void RemoveOnce(ObjectList& list, const ObjectInfo* object);

}  // namespace Vesk::MiniGames::RopeMagnet
