#pragma once

#include "game/minigames/assembly/jellyfish/jellyfish.h"

namespace Platform {
class Body;
class LineRenderer;
class TetherJoint;
}  // namespace Platform

namespace Vesk::MiniGames::Jellyfish {

/// A knot of the net, which wants the jellyfish of one picture. It is a body on springs to its neighbours, so the net
/// wobbles whenever one comes or goes. It needs a child named "Particles" with an emitter, its sparkle.
class JellyfishSlot : public Component, public IDragSlot {
public:
    static void Describe(Type<JellyfishSlot>& type);

    Asset<Sprite> sprite;  ///< The picture that solves it.
    Ref<Jellyfish> currentJellyfish;
    std::vector<Ref<JellyfishSlot>> connectedSlot;
    Ref<SphereCollider> collider;
    Ref<Body> rigidbody;
    float selectScale = 1.25f;  ///< Of the sparkle, while the pad holds a jellyfish over the slot.
    float explosionForce = 200;
    /// The templates of a line, and of a thread of particles, to a neighbour.
    Ref<Node> lineRendererObject;
    Ref<Node> lineParticlesCutout;
    /// Raised also when it is emptied.
    Event<JellyfishSlot&> onAttach;

    Ref<ParticleEmitter> particleSystem;
    Ref<TetherJoint> joint;  ///< To the last neighbour.
    std::vector<Ref<LineRenderer>> lineRendererList;
    std::vector<Ref<ParticleEmitter>> particleLinesRendererList;

    bool locked() const { return currentJellyfish && currentJellyfish->locked; }
    bool solved() const { return currentJellyfish && currentJellyfish->sprite() == sprite; }

    IDraggable* currentItem() const override { return currentJellyfish.get(); }
    /// An occupant swims home.
    void AttachChild(IDraggable& item) override;
    void DetachChild(IDraggable& item) override;
    Node& transform() override { return node(); }
    bool IsColliding(const Ray& ray) const override;
    bool CanConnect(IDraggable&) const override { return !locked(); }

    void SetSelected(bool selected);
    void Explode();
    void EmitParticles();
    void StopParticles();
    /// Ends the threads for good.
    void ClearParticleLines();
    void EnableCollisions(bool enable);
    void Reset() { node().setLocalPosition(basePosition); }

    // For scenes; the game calls none of these.
    void ShowGoal();
    void HideGoal();
    void UpdateSprite();
    void SetLine();

protected:
    void OnLoaded() override;
    void OnCreate() override;
    void OnFrame() override;

private:
    SpriteRenderer& goalSpriteRenderer() const;
    Vec3 center() const;
    void TieTo(JellyfishSlot& neighbour);
    /// The ends of the way to a neighbour, in the world, without what lies within the slots.
    std::pair<Vec3, Vec3> WayTo(const JellyfishSlot& neighbour) const;
    Node& CopyBelow(const Node& original);
    void EmitThreads();

    Vec3 basePosition;  // local
    float radius = 0;
    bool emit = true;
};

}  // namespace Vesk::MiniGames::Jellyfish
