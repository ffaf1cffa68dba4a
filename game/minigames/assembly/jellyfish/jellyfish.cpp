/*
 * Moves and draws one puzzle piece according to its state. OnFrame squashes the piece and, unless
 * it is in Drag, eases it towards goalPosition(), so dropping a piece means no more than choosing
 * its slot: EndDrag sets slot_ and the following frames do the travelling. A locked piece ignores
 * Drag and has its own set of drag calls, which tug it and its slot a little. Carrying and
 * selecting change the size and alpha of the picture, while the squash is applied to the piece's
 * own node.
 */
#include "game/minigames/assembly/jellyfish/jellyfish.h"

#include <cmath>
#include <numbers>

#include "framework/core/utils/duration.h"
#include "platform/math/random.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Jellyfish {
namespace {

constexpr float kRadius = 42.6f;
const Vec3 kColliderCenter{6, 13, 0};
constexpr float kRayLength = 10000;
constexpr float kDepthInSlot = 10;
// Share of the remaining way covered per second, so the piece slows as it arrives: at 60 frames a
// second it covers 5/60, about 8%, each frame.
constexpr float kSwimSpringiness = 5;
constexpr float kSwimOffSeconds = 2;
constexpr float kSwimOffPower = 5;
/// How far a fixed piece and its slot follow a pull.
constexpr float kLockedGive = 0.2f;
/// A no: so many swings of the picture, so far either way, in so long.
constexpr float kShakeSeconds = 0.6f;
constexpr float kShakeSwings = 3;
constexpr float kShakeDegrees = 18;

}  // namespace

PLATFORM_TYPE(Jellyfish, Component);

void Jellyfish::Describe(Type<Jellyfish>& type) {
    type.Field("goalSprite", &Jellyfish::goalSprite)
        .Field("locked", &Jellyfish::locked)
        .Field("draggingScale", &Jellyfish::draggingScale)
        .Field("selectedScaleScale", &Jellyfish::selectedScaleScale)
        .Field("draggingAlpha", &Jellyfish::draggingAlpha)
        .Field("startAnimationPosition", &Jellyfish::startAnimationPosition)
        .Field("basePosition", &Jellyfish::basePosition)
        .Field("levelCompletePosition", &Jellyfish::levelCompletePosition)
        .Field("scaleAnimation", &Jellyfish::scaleAnimation)
        .Field("squashScale", &Jellyfish::squashScale)
        .Field("timeMultiplier", &Jellyfish::timeMultiplier)
        .Operation("SetStartAnimationPosition", &Jellyfish::SetStartAnimationPosition)
        .Operation("SetBasePosition", &Jellyfish::SetBasePosition)
        .Operation("SetLevelCompletePosition", &Jellyfish::SetLevelCompletePosition)
        .Operation("GotoStartAnimationPosition", &Jellyfish::GotoStartAnimationPosition)
        .Operation("GotoBasePosition", &Jellyfish::GotoBasePosition)
        .Operation("GotoLevelCompletePosition", &Jellyfish::GotoLevelCompletePosition)
        .Operation("UpdateSprite", &Jellyfish::UpdateSprite)
        .Operation("Detach", &Jellyfish::Detach);
}

void Jellyfish::OnCreate() {
    spriteRenderer = node().FindBelow<SpriteRenderer>();
    // A random phase, so that the pieces do not pulse in step.
    animationOffset = Random::shared().Value();
    // The collider is made here, so radius(), IsColliding and EnableCollisions need OnCreate to
    // have run.
    jellyCollider = &node().Add<SphereCollider>();
    jellyCollider->isTrigger = true;
    jellyCollider->radius = kRadius;
    jellyCollider->center = kColliderCenter;
}

void Jellyfish::OnFrame() {
    if (state == State::Off) return;
    // Wraps to a cycle of 0 to 1 that lasts 1 / timeMultiplier seconds.
    const float t = Repeat(static_cast<float>(Time::now()) * timeMultiplier + animationOffset, 1);
    // Height reads the curve from the other end: at t = 0.25 the width uses 0.25 and the height
    // 0.75. A curve value of 1 with squashScale 0.15 stretches that side to 1.15.
    node().setLocalScale(
        {1 + squashScale * scaleAnimation.Evaluate(t), 1 + squashScale * scaleAnimation.Evaluate(1 - t), 0});
    if (state != State::Drag)
        node().setPosition(Lerp(node().position(), goalPosition(), kSwimSpringiness * Time::delta()));
}

const Asset<Sprite>& Jellyfish::sprite() const {
    return spriteRenderer->sprite;
}

float Jellyfish::radius() const {
    return jellyCollider->radius;
}

// In a slot the piece rests 10 units along kForward from it, and DragLocked may move the slot, so
// the goal is worked out anew on each call.
Vec3 Jellyfish::goalPosition() const {
    return slot_ ? slot_->transform().position() + kForward * kDepthInSlot : basePosition;
}

// Easing nears the goal without quite reaching it, hence the tolerance of one unit.
bool Jellyfish::inPlace() const {
    return glm::distance(node().position(), goalPosition()) <= 1;
}

void Jellyfish::EnableCollisions(bool enable) {
    jellyCollider->setEnabled(enable);
}

void Jellyfish::StartLevel() {
    state = State::Idle;
    GotoStartAnimationPosition();
}

void Jellyfish::CompleteLevel() {
    state = State::Off;
    Start(SwimOff());
}

Routine Jellyfish::SwimOff() {
    const Tarnwick::Utils::Duration swim(kSwimOffSeconds);
    while (!swim.over()) {
        // The fifth power makes a slow start and a fast finish: halfway through the time the
        // factor is still only about 0.03.
        node().setPosition(Lerp(node().position(), levelCompletePosition, std::pow(swim.f(), kSwimOffPower)));
        co_await NextFrame();
    }
    // The last frame of the loop may fall short of the end, so the piece is set exactly on it.
    GotoLevelCompletePosition();
}

// A locked piece can be selected but does not grow. Deselecting restores the size in either case.
void Jellyfish::Select(bool value) {
    if (!value || !locked) ScalePicture(value ? selectedScaleScale : 1);
    state = value ? State::Selected : State::Idle;
}

bool Jellyfish::IsColliding(const Ray& ray) const {
    return jellyCollider->Raycast(ray, kRayLength).has_value();
}

void Jellyfish::BeginDrag(Vec3 position) {
    state = State::Drag;
    ScalePicture(draggingScale);
    FadePicture(slot_ ? 1 : draggingAlpha);
    Drag(position, slot_);
}

void Jellyfish::Drag(Vec3 position, IDragSlot* hovered) {
    if (locked) return;
    // A carried piece lies at z = 0, whatever depth it had in its slot.
    node().setPosition({position.x, position.y, 0});
    FadePicture(hovered ? 1 : draggingAlpha);
}

void Jellyfish::EndDrag(IDragSlot* target) {
    // Comes before AttachChild, which may complete the level: a later PutDown would turn the Off
    // state back into Idle.
    PutDown();
    if (locked) return;
    const bool fits = target && target->CanConnect(*this);
    if (fits) target->AttachChild(*this);
    // A refused or missing target also clears the former slot, so the piece swims to its base and
    // not back to where it was lifted.
    slot_ = fits ? target : nullptr;
}

void Jellyfish::BeginDragLocked(Vec3) {
    state = State::Drag;
    FadePicture(draggingAlpha);
}

// Each call covers a fifth of the way to the pointer: from 100 units off, 20. The slot keeps its
// own depth, while the piece is drawn towards z = 0.
void Jellyfish::DragLocked(Vec3 position) {
    if (slot_) {
        Node& holder = slot_->transform();
        basePosition = holder.position();
        holder.setPosition(Lerp(basePosition, {position.x, position.y, basePosition.z}, kLockedGive));
    }
    node().setPosition(Lerp(node().position(), {position.x, position.y, 0}, kLockedGive));
}

void Jellyfish::EndDragLocked() {
    PutDown();
    // After a pull in a slot, basePosition is where the slot stood before the last step. The piece
    // jumps there and OnFrame eases it on.
    GotoBasePosition();
}

void Jellyfish::UpdateSprite() {
    spriteRenderer->sprite = goalSprite;
}

// Clears the piece's side of the link only; the slot is told separately through DetachChild.
void Jellyfish::Detach() {
    if (!locked) slot_ = nullptr;
}

void Jellyfish::Shake() {
    Start(Shaking());
}

Routine Jellyfish::Shaking() {
    Node& picture = spriteRenderer->node();
    const Tarnwick::Utils::Duration shake(kShakeSeconds);
    while (!shake.over()) {
        // Three full sine swings that fade to nothing. The first peak comes at a twelfth of the
        // time, where 18 degrees has faded to 16.5.
        const float swing = std::sin(shake.f() * kShakeSwings * 2 * std::numbers::pi_v<float>) * (1 - shake.f());
        picture.setLocalEulerAngles({0, 0, swing * kShakeDegrees});
        co_await NextFrame();
    }
    picture.setLocalEulerAngles(Vec3(0));
}

void Jellyfish::PutDown() {
    state = State::Idle;
    ScalePicture(1);
    FadePicture(1);
}

void Jellyfish::ScalePicture(float scale) {
    spriteRenderer->node().setLocalScale(Vec3(scale));
}

// Replaces the whole colour, so a tint set elsewhere on the renderer is lost.
void Jellyfish::FadePicture(float alpha) {
    spriteRenderer->color = kWhite.WithAlpha(alpha);
}

}  // namespace Vesk::MiniGames::Jellyfish
