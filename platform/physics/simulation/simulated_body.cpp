/*
 * Keeps one Box2D body in step with a node, its colliders and, where there is one, its `BodyBase`.
 * Before a step, `Read` passes on the pose, shapes and mass settings if they differ from those
 * last seen, then the velocities and the impulses gathered since. After it, `Write` brings the
 * result back to the node and remembers the pose, so that the next `Read` does not take it for a
 * move from outside. Without a `BodyBase` the solver's body stays static.
 */
#include "platform/physics/simulation/simulated_body.h"

#include <utility>

#include <box2d/box2d.h>

#include "platform/physics/polygon.h"
#include "platform/physics/simulation/units.h"
#include "platform/time/time.h"

namespace Platform {
namespace {

constexpr float kLeastMass = 0.0001f;
/// A smaller change of an outline, in units, is rounding.
constexpr float kSameOutline = 0.02f;
/// The solver cannot make a polygon that is thinner than this, in units.
constexpr float kThinnest = 0.1f;

bool Alike(const Outline& a, const Outline& b) {
    const auto near = [](Vec2 p, Vec2 q) { return glm::distance(p, q) < kSameOutline; };
    // Corners are compared in order, and a different number of them is a difference too.
    return std::abs(a.radius - b.radius) < kSameOutline && std::ranges::equal(a.points, b.points, near);
}

bool HasBreadth(std::span<const Vec2> points) {
    if (points.empty()) return false;
    const Vec2 first = points.front();
    // The line from the first point to the farthest one gives the long direction; the shape has
    // breadth if some point lies far enough from it. (0, 0), (100, 0), (50, 0.05) has none.
    const Vec2 along =
        Normalized(std::ranges::max(points, {}, [&](Vec2 p) { return glm::distance(p, first); }) - first);
    const Vec2 across(-along.y, along.x);
    return std::ranges::any_of(points, [&](Vec2 p) { return std::abs(glm::dot(p - first, across)) >= kThinnest; });
}

/// The convex pieces of an outline that is no circle.
std::vector<b2PolygonShape> Pieces(const Outline& outline) {
    std::vector<b2PolygonShape> pieces;
    const auto add = [&](std::span<const Vec2> points) {
        if (!HasBreadth(points)) return;
        std::vector<b2Vec2> corners;
        for (Vec2 point : points) corners.push_back(ToMetres(point));
        // `Set` builds the convex hull itself, so the points of a `Hull` may come in any order.
        pieces.emplace_back().Set(corners.data(), static_cast<int32>(corners.size()));
    };
    // Box2D takes only convex polygons with a limited number of corners; the others are cut into
    // triangles.
    const bool simple = outline.points.size() <= b2_maxPolygonVertices && Polygon::IsConvex(outline.points);
    if (outline.kind == Outline::Kind::Hull || simple) {
        add(outline.points);
    } else {
        for (const auto& triangle : Polygon::Triangles(outline.points)) add(triangle);
    }
    return pieces;
}

}  // namespace

SimulatedBody::SimulatedBody(b2World& world, Node& node, BodyBase* body) : node(node), body_(body) {
    const b2BodyDef definition;
    solver_ = world.CreateBody(&definition);
    // The solver keeps this object's address, so the object must stay where it is while the
    // solver's body lives.
    solver_->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
}

SimulatedBody::~SimulatedBody() {
    solver_->GetWorld()->DestroyBody(solver_);
}

int SimulatedBody::depth() const {
    int depth = 0;
    for (const Node* above = node.parent(); above; above = above->parent()) ++depth;
    return depth;
}

void SimulatedBody::Read() {
    // The pose comes first because `ReadShapes` measures outlines in the solver body's frame. With
    // a stale frame, a mere move would look like a new shape.
    ReadPose();
    const bool reshaped = ReadShapes();
    if (!body_) return;
    const b2BodyType type = body_->kinematic ? b2_kinematicBody : b2_dynamicBody;
    // New fixtures, a new type and a change of fixed rotation each make Box2D work out the mass
    // anew, so `ReadMass` has to come after all of them.
    if (reshaped || type != solver_->GetType() || body_->upright != solver_->IsFixedRotation() ||
        body_->mass != knownMass || body_->inertia != knownInertia) {
        solver_->SetType(type);
        solver_->SetFixedRotation(body_->upright);
        ReadMass();
    }
    ReadMotion();
}

void SimulatedBody::ReadPose() {
    // An unmoved node leaves the solver's transform alone, so no rounding creeps in from step to
    // step.
    if (node.localToWorld() == knownPose) return;
    knownPose = node.localToWorld();
    const Vec3 right = node.right();
    // The solver counts whole turns, and joints depend on the count.
    const float turn = DeltaAngle(Degrees(solver_->GetAngle()), Degrees(std::atan2(right.y, right.x)));
    const float angle = solver_->GetAngle() + Radians(turn);
    solver_->SetTransform(ToMetres(body_ ? body_->position() : node.position()), angle);
    // What is left of the rotation without its turn about z, such as a tilt, is kept for `Write`
    // to put the new turn on.
    unturned = AngleAxis(-Degrees(angle), kForward) * node.rotation();
}

bool SimulatedBody::ReadShapes() {
    std::vector<Shape> wanted;
    for (ColliderBase* collider : colliders) {
        Shape& shape = wanted.emplace_back(Shape{collider, collider->outline(), collider->isTrigger});
        // In the body's own frame an outline stays the same while the body moves, up to the
        // rounding that `Alike` lets pass.
        for (Vec2& point : shape.outline.points) point = ToUnits(solver_->GetLocalPoint(ToMetres(point)));
    }
    const auto same = [](const Shape& a, const Shape& b) {
        return a.collider.get() == b.collider.get() && a.trigger == b.trigger && Alike(a.outline, b.outline);
    };
    if (std::ranges::equal(wanted, shapes_, same)) return false;

    while (b2Fixture* fixture = solver_->GetFixtureList()) solver_->DestroyFixture(fixture);
    // The new list must be in place before `Build`, which records the fixtures in its entries; the
    // old entries pointed to fixtures that are now gone.
    shapes_ = std::move(wanted);
    for (Shape& shape : shapes_) Build(shape);
    return true;
}

void SimulatedBody::Build(Shape& shape) {
    b2FixtureDef definition;
    definition.friction = shape.collider->friction;
    definition.restitution = shape.collider->bounce;
    // A trigger adds nothing to the mass, the centre of mass or the inertia.
    definition.density = shape.trigger ? 0 : 1;
    // The solver does not see a kinematic body in a fixed trigger, so overlaps are found apart from it.
    definition.isSensor = shape.trigger;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(shape.collider.get());
    const auto add = [&](const b2Shape& piece) {
        definition.shape = &piece;
        shape.fixtures.push_back(solver_->CreateFixture(&definition));
    };
    if (shape.outline.kind == Outline::Kind::Circle) {
        b2CircleShape circle;
        circle.m_p = ToMetres(shape.outline.points.front());
        // A circle of radius 0 still gets the least size instead of vanishing.
        circle.m_radius = std::max(shape.outline.radius, kThinnest) / kUnitsPerMetre;
        add(circle);
    } else {
        for (const b2PolygonShape& piece : Pieces(shape.outline)) add(piece);
    }
}

void SimulatedBody::ReadMass() {
    knownMass = body_->mass;
    knownInertia = body_->inertia;
    // This works out mass data from the fixtures alone. At density 1 the mass is the shape's area,
    // useful only for its centre and for how the inertia relates to it.
    solver_->ResetMassData();
    b2MassData shape{};
    solver_->GetMassData(&shape);
    // The solver's inertia is about the body's origin.
    const float offCentre = b2Dot(shape.center, shape.center);
    const float mass = std::max(body_->mass, kLeastMass);
    // At the least, the inertia is that of the whole mass one unit from the centre, so a point can
    // be turned too.
    float inertia = mass / kSquareUnitsPerMetre;
    if (body_->inertia > 0) {
        inertia = body_->inertia / kSquareUnitsPerMetre;
    } else if (shape.mass > 0) {
        // Dividing by the shape's mass and taking off the squared offset gives the inertia about
        // the centre for each unit of mass. A shape of mass 4 and inertia 12, centred 1 m off,
        // gives a body of mass 2 an inertia of 4.
        inertia = std::max(inertia, mass * (shape.I / shape.mass - offCentre));
    }
    // The offset's share goes back on, making 6 in that example. Box2D takes it off again and
    // needs a positive rest, which the small floor keeps from being lost to rounding.
    const b2MassData data{mass, shape.center, std::max(inertia, 0.001f * mass * offCentre) + mass * offCentre};
    solver_->SetMassData(&data);
}

void SimulatedBody::ReadMotion() {
    BodyBase& body = *body_;
    solver_->SetLinearDamping(std::max(body.drag, 0.0f));
    solver_->SetAngularDamping(std::max(body.angularDrag, 0.0f));
    solver_->SetGravityScale(body.gravityScale);
    // Clearing both keeps an old motion from coming back when the body stops being kinematic.
    if (body.kinematic) {
        body.velocity_ = {};
        body.spin = 0;
    }
    Vec2 velocity = body.velocity_;
    if (body.target && body.kinematic) {
        // This speed covers the way in one step, so that the body pushes what it meets. The target
        // stays set, as `Write` needs it.
        velocity = Vec2(*body.target - body.position()) / Time::kPhysicsStep;
    } else if (body.target) {
        // Any other body is put there at once and keeps its velocity; `ReadPose` then moves the
        // solver's body to match.
        node.setPosition(*std::exchange(body.target, std::nullopt));
        ReadPose();
    }
    solver_->SetLinearVelocity(ToMetres(velocity));
    solver_->SetAngularVelocity(body.upright ? 0 : body.spin);

    // Emptying the sums as they are read makes each push count for one step only.
    const b2Vec2 offCentre = ToMetres(std::exchange(body.offCentreImpulse, {}));
    const float turning = std::exchange(body.turningImpulse, 0) / kSquareUnitsPerMetre;
    solver_->ApplyLinearImpulseToCenter(ToMetres(std::exchange(body.impulse, {})), true);
    // The turning impulse is about the origin, but the solver wants it about the centre of mass.
    // An impulse of 3 upwards at x = 3 turns by 9 about the origin; with the centre at x = 1,
    // taking off 3 leaves 6, which is 3 times the lever of 2.
    solver_->ApplyAngularImpulse(turning - b2Cross(solver_->GetWorldCenter() - solver_->GetPosition(), offCentre),
                                 true);
    // Read after the impulses, so it includes this step's kicks but not yet its gravity or
    // collisions.
    velocityBeforeStep_ = ToUnits(solver_->GetLinearVelocity());
}

void SimulatedBody::Write() {
    BodyBase& body = *body_;
    // Left alone, a kinematic body rides along with whatever its node hangs from.
    if (body.kinematic && !body.target) return;
    // The solver knows only the plane, so the depth comes from the node.
    Vec3 position(ToUnits(solver_->GetPosition()), node.position().z);
    if (body.kinematic) {
        position = *std::exchange(body.target, std::nullopt);
        // The step may end a rounding error away from the target, so the solver's body is set on
        // it exactly.
        solver_->SetTransform(ToMetres(position), solver_->GetAngle());
    } else {
        body.velocity_ = ToUnits(solver_->GetLinearVelocity());
        body.spin = solver_->GetAngularVelocity();
        node.setRotation(AngleAxis(Degrees(solver_->GetAngle()), kForward) * unturned);
    }
    node.setPosition(position);
    // This must follow `setPosition`, as it pairs the exact place with what the node reads back.
    body.landing = {position, node.position()};
    // Without this, the next `ReadPose` would see the step's own result as a move and set the
    // transform again.
    knownPose = node.localToWorld();
}

}  // namespace Platform
