#include "platform/navigation/nav_agent.h"

#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_surface.h"
#include "platform/scene/roster.h"
#include "platform/scene/type.h"
#include "platform/time/time.h"

namespace Platform {

PLATFORM_TYPE(NavAgent, Component);

namespace {

/// How far ahead an agent looks for others, in the two radii together.
constexpr float kLookAhead = 3;

/// Moves every agent once a frame.
struct NavigationService {
    NavigationService() {
        Engine::on(Phase::Navigation).Add([] { Roster<NavAgent>::ForEach(&NavAgent::Advance); });
    }
};

PLATFORM_SERVICE(NavigationService);

}  // namespace

void NavAgent::Describe(Type<NavAgent>& type) {
    type.Field("speed", &NavAgent::speed)
        .Field("acceleration", &NavAgent::acceleration)
        .Field("radius", &NavAgent::radius)
        .Field("avoidancePriority", &NavAgent::avoidancePriority)
        .Field("snapDistance", &NavAgent::snapDistance);
}

bool NavAgent::isOnMesh() const {
    return activeAndEnabled() && surface && surface->activeAndEnabled();
}

bool NavAgent::Warp(Vec3 point) {
    const auto spot = NavSurface::Nearest(point, snapDistance);
    surface = spot ? spot->surface : nullptr;
    node().setPosition(spot ? spot->point : point);
    ClearPath();
    velocity_ = Vec2(0);
    return spot.has_value();
}

bool NavAgent::SetDestination(Vec3 point) {
    const auto goal = isOnMesh() ? surface->mesh()->Nearest(point, snapDistance) : std::nullopt;
    if (!goal) return false;
    destination_ = {*goal, node().position().z};
    corners = surface->mesh()->FindPath(place(), *goal);
    return true;
}

Vec3 NavAgent::destination() const {
    return hasPath() ? destination_ : node().position();
}

float NavAgent::remainingDistance() const {
    float distance = 0;
    Vec2 from = place();
    for (Vec2 corner : corners) distance += glm::distance(std::exchange(from, corner), corner);
    return distance;
}

Vec3 NavAgent::steeringTarget() const {
    return {hasPath() ? corners.front() : place(), node().position().z};
}

void NavAgent::setVelocity(Vec3 velocity) {
    velocity_ = velocity;
    velocityWritten = true;
}

void NavAgent::OnEnable() {
    Roster<NavAgent>::Join(*this);
    Warp(node().position());
}

void NavAgent::OnDisable() {
    Roster<NavAgent>::Leave(*this);
    ClearPath();
    velocity_ = Vec2(0);
}

void NavAgent::Advance() {
    const float seconds = Time::delta();
    if (seconds <= 0) return;
    if (!isOnMesh() || stopped) {
        velocity_ = Vec2(0);
    } else if (velocityWritten) {
        Coast(seconds);
    } else if (hasPath()) {
        FollowPath(seconds);
    } else {
        velocity_ = MoveTowards(velocity_, Vec2(0), acceleration * seconds);
        Coast(seconds);
    }
    velocityWritten = false;
}

void NavAgent::MoveTo(Vec2 point) {
    node().setPosition({point, node().position().z});
}

/// Moves by the velocity, which may lead off the path; the path is then found anew.
void NavAgent::Coast(float seconds) {
    if (velocity_ == Vec2(0)) return;
    MoveTo(surface->mesh()->Slide(place(), place() + velocity_ * seconds));
    if (hasPath()) corners = surface->mesh()->FindPath(place(), destination_);
}

/// Only the pace has inertia. The heading turns at once, so the agent can neither overshoot nor circle its goal.
void NavAgent::FollowPath(float seconds) {
    const float brakingPace = std::sqrt(2 * acceleration * remainingDistance());
    const float pace = std::min(MoveTowards(glm::length(velocity_), speed, acceleration * seconds), brakingPace);
    const Vec2 heading = Normalized(corners.front() - place());
    const Vec2 sidestep = Sidestep(heading);
    if (sidestep != Vec2(0)) {
        velocity_ = Normalized(heading + sidestep) * pace;
        Coast(seconds);
        return;
    }
    WalkCorners(pace * seconds);
    velocity_ = hasPath() ? Normalized(corners.front() - place()) * pace : Vec2(0);
}

void NavAgent::WalkCorners(float distance) {
    Vec2 point = place();
    while (hasPath()) {
        const float toCorner = glm::distance(point, corners.front());
        point = MoveTowards(point, corners.front(), distance);
        if (toCorner > distance) break;
        distance -= toCorner;
        corners.erase(corners.begin());
    }
    MoveTo(point);
}

/// A push across the heading, away from those in the way. It is never longer than the heading and ends before the next
/// corner, so where there is no room the agent passes through the other and still arrives.
Vec2 NavAgent::Sidestep(Vec2 heading) const {
    const Vec2 left(-heading.y, heading.x);
    const float toCorner = glm::distance(place(), corners.front());
    float push = 0;
    for (const NavAgent* other : Roster<NavAgent>::members()) {
        if (other == this || other->avoidancePriority > avoidancePriority || !other->isOnMesh()) continue;
        const float clearance = radius + other->radius;
        const float ahead = glm::dot(other->place() - place(), heading);
        const float aside = glm::dot(other->place() - place(), left);
        const bool inTheWay = ahead > 0 && ahead < clearance * kLookAhead && std::abs(aside) < clearance;
        if (inTheWay && ahead + clearance < toCorner) push -= Sign(aside) * (clearance - std::abs(aside)) / ahead;
    }
    return left * std::clamp(push, -1.0f, 1.0f);
}

}  // namespace Platform
