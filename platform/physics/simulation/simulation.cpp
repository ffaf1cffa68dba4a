/*
 * Runs one Box2D world for each space in the physics phase. A step sorts the listed colliders
 * under their bodies or among the fixed ones, reads the components into the solver, links the
 * joints, steps the world and writes the result back. What met is then gathered from the solver's
 * contacts and from a separate test of the triggers, and handed on to be reported. Reading needs
 * the collider lists filled first, and the joints need the solver bodies in place.
 */
#include "platform/physics/simulation/simulation.h"

#include <utility>

#include <box2d/box2d.h>

#include "platform/physics/joint.h"
#include "platform/physics/simulation/link.h"
#include "platform/physics/simulation/simulated_body.h"
#include "platform/physics/simulation/units.h"
#include "platform/scene/roster.h"
#include "platform/time/time.h"

namespace Platform {
namespace {

constexpr int kVelocityIterations = 16;
constexpr int kPositionIterations = 6;

template <Space kSpace>
struct SimulationOf : Simulation {
    SimulationOf() : Simulation(kSpace) {}
};

ColliderBase& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<ColliderBase*>(fixture.GetUserData().pointer);
}

const SimulatedBody& OwnerOf(b2Fixture& fixture) {
    return *reinterpret_cast<const SimulatedBody*>(fixture.GetBody()->GetUserData().pointer);
}

// The solver knows only x and y, so deep space compares the z ranges here. Ends that just meet
// count: 0 to 2 shares depth with 2 to 5, but not with 3 to 5.
bool ShareDepth(const ColliderBase& a, const ColliderBase& b) {
    if (a.space() == Space::Flat) return true;
    const Bounds first = a.bounds();
    const Bounds second = b.bounds();
    return first.min().z <= second.max().z && second.min().z <= first.max().z;
}

/// Lets solids at different depths pass each other.
class DepthFilter : public b2ContactListener {
public:
    // Box2D enables a contact again at each update, so the choice is made anew every step. A
    // disabled contact still counts as touching, which is why FindContacts checks the depth too.
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        contact->SetEnabled(ShareDepth(ColliderOf(*contact->GetFixtureA()), ColliderOf(*contact->GetFixtureB())));
    }
};

bool Overlap(const b2Fixture& a, const b2Fixture& b) {
    return b2TestOverlap(a.GetAABB(0), b.GetAABB(0)) &&
           b2TestOverlap(a.GetShape(), 0, b.GetShape(), 0, a.GetBody()->GetTransform(), b.GetBody()->GetTransform());
}

// Velocities from before the step are used because the solver has already changed them where
// solids met. With a moving at (3, 0) and b at (-2, 0) the result is (-5, 0).
Touch TouchOf(b2Fixture& a, b2Fixture& b) {
    const Vec2 relativeVelocity = OwnerOf(b).velocityBeforeStep() - OwnerOf(a).velocityBeforeStep();
    return {&ColliderOf(a), &ColliderOf(b), a.IsSensor() || b.IsSensor(), relativeVelocity};
}

}  // namespace

Simulation& Simulation::Of(Space space) {
    if (space == Space::Flat) return Engine::Get<SimulationOf<Space::Flat>>();
    return Engine::Get<SimulationOf<Space::Deep>>();
}

Simulation::Simulation(Space space) : space(space), world(std::make_unique<b2World>(b2Vec2_zero)) {
    static DepthFilter depthFilter;
    world->SetContactListener(&depthFilter);
    // Games listen for "stay" on bodies at rest, and there are never many.
    world->SetAllowSleeping(false);
    const b2BodyDef definition;
    // The default definition gives a static body at the origin, which holds the far end of joints
    // that name no connected body.
    stage = world->CreateBody(&definition);
    Engine::on(Phase::PhysicsStep).Add(this, &Simulation::Step);
}

Simulation::~Simulation() = default;

void Simulation::Add(BodyBase& body) {
    bodies.push_back(std::make_unique<SimulatedBody>(*world, body.node(), &body));
}

void Simulation::Remove(BodyBase& body) {
    const SimulatedBody* leaving = Find(&body);
    if (!leaving) return;
    // Box2D destroys a body's joints along with it, so the links on it have to go first.
    std::erase_if(joints, [&](const Joined& joined) { return joined.link->Holds(leaving->solver()); });
    std::erase_if(bodies, [&](const auto& simulated) { return simulated.get() == leaving; });
    if (bodies.empty()) fixed.clear();
}

SimulatedBody* Simulation::Find(const BodyBase* body) const {
    const auto found = std::ranges::find(bodies, body, &SimulatedBody::body);
    return found == bodies.end() ? nullptr : found->get();
}

void Simulation::Step() {
    std::vector<Touch> found;
    if (!bodies.empty()) {
        GatherColliders();
        for (const FixedCollider& entry : fixed) entry.simulated->Read();
        for (const auto& body : bodies) body->Read();
        ApplyJoints();
        world->SetGravity(ToMetres(gravity));
        world->Step(Time::kPhysicsStep, kVelocityIterations, kPositionIterations);
        WriteBack();
        FindContacts(found);
        FindOverlaps(found);
    }
    // Reporting comes last, when no loop over the bodies is running, as a listener may add or
    // remove one. It also runs without bodies, so that the touches of the last step end.
    touches.Report(found);
}

void Simulation::GatherColliders() {
    for (const auto& body : bodies) body->colliders.clear();
    // Entries still wanted move back into fixed and keep their solver body; the rest are destroyed
    // with this list on return.
    std::vector<FixedCollider> earlier = std::exchange(fixed, {});
    for (ColliderBase* collider : Roster<ColliderBase>::members()) {
        if (collider->pickOnly || collider->space() != space) continue;
        if (SimulatedBody* owner = Find(collider->body())) {
            owner->colliders.push_back(collider);
        } else if (auto known = std::ranges::find(earlier, collider, &FixedCollider::collider);
                   known != earlier.end()) {
            fixed.push_back(std::move(*known));
        } else {
            fixed.push_back({collider, std::make_unique<SimulatedBody>(*world, collider->node(), nullptr)});
            fixed.back().simulated->colliders = {collider};
        }
    }
}

b2Body* Simulation::OtherEndOf(const Joint& joint) const {
    // This test goes before the next one, or a joint whose connected body has gone would be tied
    // to the stage.
    if (joint.connectedBody.expired()) return nullptr;
    if (!joint.connectedBody) return stage;
    const SimulatedBody* other = Find(joint.connectedBody);
    return other ? &other->solver() : nullptr;
}

void Simulation::ApplyJoints() {
    std::vector<Joined> earlier = std::exchange(joints, {});
    for (Joint* joint : Roster<Joint>::members()) {
        const SimulatedBody* own = Find(joint->body());
        b2Body* other = own ? OtherEndOf(*joint) : nullptr;
        if (!other || other == &own->solver()) continue;
        const auto known = std::ranges::find(earlier, joint, &Joined::joint);
        if (known != earlier.end() && known->link->Joins(own->solver(), *other)) {
            joints.push_back(std::move(*known));
        } else {
            joints.push_back({joint, std::make_unique<Link>(own->solver(), *other)});
        }
        joint->Apply(*joints.back().link);
    }
}

void Simulation::WriteBack() {
    // Parents first, as moving a node moves those below it.
    std::vector<SimulatedBody*> order;
    for (const auto& body : bodies) order.push_back(body.get());
    std::ranges::stable_sort(order, {}, &SimulatedBody::depth);
    for (SimulatedBody* body : order) body->Write();
}

void Simulation::FindContacts(std::vector<Touch>& found) const {
    for (b2Contact* contact = world->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        const Touch touch = TouchOf(*contact->GetFixtureA(), *contact->GetFixtureB());
        if (!touch.overlap && ShareDepth(*touch.first, *touch.second)) found.push_back(touch);
    }
}

// Box2D makes no contact between two bodies of which neither is dynamic, so its list would miss a
// trigger there. Each trigger is therefore tested against the fixtures of all other bodies, except
// where both sides are fixed.
void Simulation::FindOverlaps(std::vector<Touch>& found) const {
    std::vector<b2Fixture*> fixtures;
    const auto collect = [&](const SimulatedBody& body) {
        for (const auto& shape : body.shapes())
            fixtures.insert(fixtures.end(), shape.fixtures.begin(), shape.fixtures.end());
    };
    for (const FixedCollider& entry : fixed) collect(*entry.simulated);
    for (const auto& body : bodies) collect(*body);

    for (b2Fixture* trigger : fixtures) {
        if (!trigger->IsSensor()) continue;
        for (b2Fixture* other : fixtures) {
            if (other->GetBody() == trigger->GetBody() || !(OwnerOf(*trigger).body() || OwnerOf(*other).body()))
                continue;
            if (Overlap(*trigger, *other) && ShareDepth(ColliderOf(*trigger), ColliderOf(*other))) {
                // Two triggers turn up twice, as A with B and as B with A, and a collider with
                // several fixtures may repeat too; Touches::Report drops the repeats.
                found.push_back(TouchOf(*trigger, *other));
            }
        }
    }
}

}  // namespace Platform
