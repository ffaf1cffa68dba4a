#pragma once

#include <deque>
#include <vector>

#include "game/minigames/arcade/crane/forward.h"

namespace Vesk::MiniGames::RopeMagnet {

/// Plays the crane with one finger, as a thing dragged about: while the finger is down the magnet is on and is carried
/// along the finger's way, with the wheel riding above, and where the finger is lifted it lets go. A finger quicker
/// than the magnet is followed along the way it went, so that the magnet too goes down onto what the finger went down
/// onto, and lets go only once it is where the finger was lifted.
class CranePointer : public Component {
public:
    static void Describe(Type<CranePointer>& type);

    Ref<RopeController> controller;
    Ref<Camera> camera;
    Ref<CrowsManager> crows;
    float catchUpSeconds = 0.06f;  ///< how soon the magnet makes up the way to the finger
    float topSpeed = 50;           ///< units a second, so that what it swings into is pushed and not flung

protected:
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    /// Where the finger went down onto something and turned, and where it is now: what it passed over on the way is
    /// not what it meant to lift.
    std::vector<Vec3> Aims() const;
    /// The nearest place to the finger that the magnet can be carried to.
    Vec3 Reachable(Vec2 screenPoint) const;
    void Stop();

    bool holding = false;
    /// The places that the finger went through and the magnet is still to reach, the next first.
    std::deque<Vec3> way;
    /// Physics steps in a row in which the magnet came no nearer the next place: something is in the way.
    int stalled = 0;
    float lastDistance = 0;
    double lettingGoBy = 0;
};

}  // namespace Vesk::MiniGames::RopeMagnet
