#pragma once

#include "game/minigames/arcade/crane/forward.h"
#include "platform/physics/contact.h"

namespace Vesk::MiniGames::RopeMagnet {

/// While it is on, whatever magnetic thing touches it is welded to it.
class Magnet : public Component, public ContactListener {
public:
    static void Describe(Type<Magnet>& type);

    Ref<BodyBase> rigid;
    Ref<SoundEmitter> magnetCollisionAudio;

    Event<bool> onChange;

    bool pulling = false;
    ObjectList currentObject;

    void SetPull(bool on);
    /// Whether it holds that body.
    bool IsPulling(const BodyBase& body) const;
    void SetKinematic(bool kinematic) { rigid->kinematic = kinematic; }

    void OnContactBegin(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;

protected:
    void OnFrame() override;

private:
    void Weld(BodyBase& body);

    /// Each names the body that it holds, of either world.
    std::vector<Ref<Joint>> joints;
};

}  // namespace Vesk::MiniGames::RopeMagnet
