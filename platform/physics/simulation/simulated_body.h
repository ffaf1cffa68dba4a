#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/body_base.h"

class b2Body;
class b2Fixture;
class b2World;

namespace Platform {

/// The solver's side of a body, or of a collider that belongs to none. The components hold the truth: it is read from
/// them before each step and written back after it.
class SimulatedBody {
public:
    /// A collider as the solver has it.
    struct Shape {
        Ref<ColliderBase> collider;
        Outline outline;  // in the body's frame
        bool trigger = false;
        std::vector<b2Fixture*> fixtures;
    };

    /// `body` is null for a fixed collider.
    SimulatedBody(b2World& world, Node& node, BodyBase* body);
    SimulatedBody(const SimulatedBody&) = delete;
    SimulatedBody& operator=(const SimulatedBody&) = delete;
    ~SimulatedBody();

    /// Its colliders for the coming step.
    std::vector<ColliderBase*> colliders;

    b2Body& solver() const { return *solver_; }
    BodyBase* body() const { return body_; }
    const std::vector<Shape>& shapes() const { return shapes_; }
    Vec2 velocityBeforeStep() const { return velocityBeforeStep_; }
    /// How many nodes lie above it.
    int depth() const;

    void Read();
    void Write();

private:
    void ReadPose();
    bool ReadShapes();
    void ReadMass();
    void ReadMotion();
    void Build(Shape& shape);

    Node& node;
    BodyBase* body_;
    b2Body* solver_;
    std::vector<Shape> shapes_;
    Mat4 knownPose{0};
    Quat unturned;  // the node's rotation with the solver's angle taken out
    float knownMass = 0;
    float knownInertia = 0;
    Vec2 velocityBeforeStep_;
};

}  // namespace Platform
