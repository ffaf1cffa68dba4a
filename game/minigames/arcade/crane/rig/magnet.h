#pragma once

#include "game/minigames/arcade/crane/forward.h"
#include "platform/physics/contact.h"

namespace Vesk::MiniGames::RopeMagnet {

/// While it is on, whatever magnetic thing touches it is welded to it; but of the weights it takes only one, the one
/// nearest its middle when it first touches any, so that a swing or a sweep does not gather the neighbours. Led by a
/// finger, it takes only the weight under the finger, so that one it brushes on the way, or has just let go of in the
/// cart, stays where it is.
class Magnet : public Component, public ContactListener {
public:
    static void Describe(Type<Magnet>& type);

    Ref<BodyBase> rigid;
    Ref<SoundEmitter> magnetCollisionAudio;

    Event<bool> onChange;

    bool pulling = false;
    ObjectList currentObject;
    /// Where a finger that leads it went down onto something, and where it is now; empty while no finger leads it.
    std::vector<Vec3> aims;

    void SetPull(bool on);
    /// Whether it holds that body.
    bool IsPulling(const BodyBase& body) const;
    void SetKinematic(bool kinematic) { rigid->kinematic = kinematic; }

    void OnContactBegin(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;

protected:
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    void Weld(BodyBase& body);
    void Hold(ObjectInfo& object, BodyBase& body);
    bool holdsAWeight() const;
    /// Whether a finger that leads it went down onto the weight, or near enough for a child's aim.
    bool IsAimedAt(const ObjectInfo& object) const;
    float DistanceTo(const ObjectInfo& object) const;

    /// The weight nearest the middle of those that touched it in the last step, while it holds none.
    Ref<ObjectInfo> nearestWeight;

    /// Each names the body that it holds, of either world.
    std::vector<Ref<Joint>> joints;
};

}  // namespace Vesk::MiniGames::RopeMagnet
