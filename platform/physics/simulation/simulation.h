#pragma once

#include <memory>
#include <vector>

#include "platform/physics/simulation/touches.h"

class b2Body;
class b2World;

namespace Platform {

class Joint;
class Link;
class SimulatedBody;

/// One world of bodies, stepped by Box2D. With no body enabled it holds nothing and does nothing.
class Simulation {
public:
    static Simulation& Of(Space space);

    explicit Simulation(Space space);
    ~Simulation();

    Vec2 gravity{0, -9.81f};

    void Add(BodyBase& body);
    void Remove(BodyBase& body);

private:
    struct FixedCollider {
        Ref<ColliderBase> collider;
        std::unique_ptr<SimulatedBody> simulated;
    };
    struct Joined {
        Ref<Joint> joint;
        std::unique_ptr<Link> link;
    };

    void Step();
    void GatherColliders();
    void ApplyJoints();
    b2Body* OtherEndOf(const Joint& joint) const;
    void WriteBack();
    void FindContacts(std::vector<Touch>& found) const;
    void FindOverlaps(std::vector<Touch>& found) const;
    SimulatedBody* Find(const BodyBase* body) const;

    Space space;
    // In this order, each goes before what it refers to.
    std::unique_ptr<b2World> world;
    b2Body* stage;
    std::vector<std::unique_ptr<SimulatedBody>> bodies;
    std::vector<FixedCollider> fixed;
    std::vector<Joined> joints;
    Touches touches;
};

}  // namespace Platform
