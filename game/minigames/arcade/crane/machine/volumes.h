#pragma once

#include "game/minigames/arcade/crane/forward.h"
#include "platform/physics/contact.h"

namespace Vesk::MiniGames::RopeMagnet {

/// A trigger at the cart's edge. What reaches into it is not weighed.
class CartLimits : public Component, public ContactListener {
public:
    void OnOverlapBegin(const Contact& contact) override;
    void OnOverlapEnd(const Contact& contact) override;
};

/// Knows what lies on the track.
class TrackChecker : public Component, public ContactListener {
public:
    ObjectList objectInfos;

    /// Null when the track is clean. An object that has been destroyed is in nobody's way.
    ObjectInfo* firstObstacle() const;
    bool trackIsClean() const { return !firstObstacle(); }

    void OnContactBegin(const Contact& contact) override;
    void OnContactEnd(const Contact& contact) override;
};

/// A trigger that flings away whatever lies in it as a delivery starts.
class RoofTop : public Component, public ContactListener {
public:
    static void Describe(Type<RoofTop>& type);

    Ref<Scale> scale;
    Vec3 coinVelocity;
    Vec3 coinAngularVelocity;
    float offset = 2;  ///< the spread of the velocity

    ObjectList ObjectInfos;

    void TheWeightIsRight();

    void OnOverlapStay(const Contact& contact) override;
    void OnOverlapEnd(const Contact& contact) override;

protected:
    void OnEnable() override;
};

}  // namespace Vesk::MiniGames::RopeMagnet
