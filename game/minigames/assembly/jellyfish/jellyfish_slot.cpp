/*
 * Lets a slot take and give up a jellyfish and shows the change: each swap raises onAttach, kicks
 * the body with a blast and turns the sparkle off or on. OnCreate ties the body to its neighbours,
 * and OnFrame feeds a thread of particles to each of them until ClearParticleLines. Lines and
 * threads both take their ends from WayTo and are copied from templates on first use.
 */
#include "game/minigames/assembly/jellyfish/jellyfish_slot.h"

#include "platform/math/random.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/body.h"
#include "platform/physics/joint.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Jellyfish {
namespace {

constexpr float kRayLength = 10000;
constexpr float kDrag = 0.7f;
constexpr float kJointLimit = 5;
constexpr float kJointSpring = 5;
constexpr float kJointDamper = 0.2f;
constexpr int kBlastOffset = 20;
constexpr float kBlastRadius = 100;

}  // namespace

PLATFORM_TYPE(JellyfishSlot, Component);

void JellyfishSlot::Describe(Type<JellyfishSlot>& type) {
    type.Field("sprite", &JellyfishSlot::sprite)
        .Field("currentJellyfish", &JellyfishSlot::currentJellyfish)
        .Field("connectedSlot", &JellyfishSlot::connectedSlot)
        .Field("collider", &JellyfishSlot::collider)
        .Field("rigidbody", &JellyfishSlot::rigidbody)
        .Field("selectScale", &JellyfishSlot::selectScale)
        .Field("explosionForce", &JellyfishSlot::explosionForce)
        .Field("lineRendererObject", &JellyfishSlot::lineRendererObject)
        .Field("lineParticlesCutout", &JellyfishSlot::lineParticlesCutout)
        .Operation("ShowGoal", &JellyfishSlot::ShowGoal)
        .Operation("HideGoal", &JellyfishSlot::HideGoal)
        .Operation("UpdateSprite", &JellyfishSlot::UpdateSprite)
        .Operation("SetLine", &JellyfishSlot::SetLine);
}

void JellyfishSlot::OnLoaded() {
    const auto emitters = node().FindAllBelow<ParticleEmitter>(Search::IncludeInactive);
    // Found by name, inactive ones included. Throwing here lets the other methods use
    // particleSystem without a null test.
    const auto sparkle = std::ranges::find(emitters, "Particles", &Component::name);
    if (sparkle == emitters.end()) throw ContentError("a slot needs a particle emitter named Particles");
    particleSystem = *sparkle;
}

void JellyfishSlot::OnCreate() {
    rigidbody->drag = kDrag;
    radius = collider->radius;
    // Noted before springs and blasts can move the slot, as Reset returns it here. The radius has
    // to be known before EmitThreads below, because WayTo trims by it.
    basePosition = node().localPosition();
    if (currentJellyfish) currentJellyfish->setSlot(this);
    for (const auto& neighbour : connectedSlot) TieTo(*neighbour);
    EmitThreads();
}

void JellyfishSlot::TieTo(JellyfishSlot& neighbour) {
    joint = &node().Add<TetherJoint>();
    joint->connectedBody = neighbour.rigidbody.get();
    joint->limit = kJointLimit;
    joint->spring = kJointSpring;
    joint->damper = kJointDamper;
}

void JellyfishSlot::OnFrame() {
    EmitThreads();
    if (currentJellyfish && currentJellyfish->inPlace()) StopParticles();
}

void JellyfishSlot::AttachChild(IDraggable& item) {
    // The occupant goes first, while currentJellyfish still points to it: a DetachChild after the
    // assignment would clear the newcomer. An item that is not a Jellyfish leaves the slot empty,
    // as the cast gives null.
    if (currentJellyfish) currentJellyfish->Detach();
    currentJellyfish = dynamic_cast<Jellyfish*>(&item);
    onAttach(*this);
    Explode();
    StopParticles();
}

void JellyfishSlot::DetachChild(IDraggable&) {
    // Cleared before the event, so that a listener asking solved() or currentItem() sees an empty
    // slot.
    currentJellyfish = nullptr;
    onAttach(*this);
    Explode();
    EmitParticles();
}

bool JellyfishSlot::IsColliding(const Ray& ray) const {
    return collider->Raycast(ray, kRayLength).has_value();
}

void JellyfishSlot::SetSelected(bool selected) {
    particleSystem->node().setLocalScale(Vec3(selected ? selectScale : 1));
}

void JellyfishSlot::Explode() {
    // One random number serves all three axes, so the blast starts on a diagonal through the slot,
    // at most 20 * sqrt(3), about 35, away and well within its radius of 100.
    const auto offset = static_cast<float>(Random::shared().Range(-kBlastOffset, kBlastOffset));
    rigidbody->AddBlast(explosionForce, node().position() + Vec3(offset), kBlastRadius);
}

void JellyfishSlot::EmitParticles() {
    if (!particleSystem->isPlaying()) particleSystem->Play();
}

void JellyfishSlot::StopParticles() {
    // An emitter that plays but has no particles yet is left running here. OnFrame calls again in
    // each frame while the occupant is in place, and so stops it once some have appeared.
    if (particleSystem->particleCount() == 0) return;
    particleSystem->Stop();
    particleSystem->Clear();
}

void JellyfishSlot::ClearParticleLines() {
    emit = false;
    for (const auto& thread : particleLinesRendererList) thread->Clear();
}

void JellyfishSlot::EnableCollisions(bool enable) {
    collider->setEnabled(enable);
}

SpriteRenderer& JellyfishSlot::goalSpriteRenderer() const {
    return *node().FindBelow<SpriteRenderer>();
}

void JellyfishSlot::ShowGoal() {
    goalSpriteRenderer().setEnabled(true);
}

void JellyfishSlot::HideGoal() {
    goalSpriteRenderer().setEnabled(false);
}

void JellyfishSlot::UpdateSprite() {
    goalSpriteRenderer().sprite = sprite;
}

Vec3 JellyfishSlot::center() const {
    return collider->node().TransformPoint(collider->center);
}

std::pair<Vec3, Vec3> JellyfishSlot::WayTo(const JellyfishSlot& neighbour) const {
    // Both ends are trimmed by this slot's own radius. With centres at 0 and 100 and a radius of
    // 10, the way runs from 10 to 90.
    const Vec3 trim = Normalized(neighbour.center() - center()) * radius;
    return {center() + trim, neighbour.center() - trim};
}

Node& JellyfishSlot::CopyBelow(const Node& original) {
    Node& copy = original.Clone(&node());
    copy.setLocalPosition({});
    copy.SetActive(true);
    return copy;
}

void JellyfishSlot::SetLine() {
    for (std::size_t i = 0; i < connectedSlot.size(); ++i) {
        // Line i belongs to neighbour i, so a second call moves the lines that exist and adds only
        // those still lacking.
        if (i == lineRendererList.size())
            lineRendererList.emplace_back(CopyBelow(*lineRendererObject).Get<LineRenderer>());
        const auto [from, to] = WayTo(*connectedSlot[i]);
        lineRendererList[i]->worldSpace = false;
        lineRendererList[i]->points = {node().InverseTransformPoint(from), node().InverseTransformPoint(to)};
    }
}

void JellyfishSlot::EmitThreads() {
    if (!emit) return;
    auto& threads = particleLinesRendererList;
    for (std::size_t i = 0; i < connectedSlot.size(); ++i) {
        if (i == threads.size()) threads.emplace_back(CopyBelow(*lineParticlesCutout).Get<ParticleEmitter>());
        const auto [from, to] = WayTo(*connectedSlot[i]);
        // One particle for each neighbour and call, at a random spot: on a way from 10 to 90, a
        // value of 0.25 puts it at 30.
        threads[i]->Emit(ParticleOverrides{.position = Lerp(from, to, Random::shared().Value())});
    }
}

}  // namespace Vesk::MiniGames::Jellyfish
