#pragma once

#include "framework/core/declarations.h"
#include "framework/input/drag/draggable.h"
#include "framework/input/gamepad/selectable.h"
#include "platform/math/curve.h"

namespace Platform {
class SphereCollider;
}

namespace Vesk::MiniGames::Jellyfish {

using Tarnwick::Controls::IDraggable;
using Tarnwick::Controls::IDragSlot;

/// A piece of the net puzzle. Unless it is carried it swims to its slot, or with none to its base. Its positions are
/// in the world.
class Jellyfish : public Component, public Tarnwick::Controls::ISelectable, public IDraggable {
public:
    enum class State { Off, Idle, Selected, Drag };

    static void Describe(Type<Jellyfish>& type);

    /// What `UpdateSprite` shows.
    Asset<Sprite> goalSprite;
    /// A fixed piece is never lifted, and its slot takes no other.
    bool locked = false;
    float draggingScale = 1.4f;
    float selectedScaleScale = 1.4f;
    float draggingAlpha = 1;  ///< While it is carried over no slot.
    Vec3 startAnimationPosition;
    Vec3 basePosition;
    Vec3 levelCompletePosition;
    /// The squash over one cycle.
    Curve scaleAnimation;
    float squashScale = 0.15f;
    float timeMultiplier = 1;

    State state = State::Off;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<SphereCollider> jellyCollider;

    const Asset<Sprite>& sprite() const;
    float radius() const;
    Vec3 goalPosition() const;
    bool inPlace() const;
    void setSlot(IDragSlot* value) { slot_ = value; }

    void EnableCollisions(bool enable);
    void StartLevel();
    /// Swims away.
    void CompleteLevel();

    void Select(bool value) override;
    Node& transform() override { return node(); }
    bool isSelectable() const override { return true; }

    bool IsColliding(const Ray& ray) const override;
    void BeginDrag(Vec3 position) override;
    void Drag(Vec3 position, IDragSlot* hovered) override;
    void EndDrag(IDragSlot* target) override;
    void BeginDragLocked(Vec3 position) override;
    void DragLocked(Vec3 position) override;
    void EndDragLocked() override;
    IDragSlot* slot() const override { return slot_; }
    bool isLocked() const override { return locked; }
    IDraggable* GetDraggable() override { return this; }

    // For authoring
    void SetStartAnimationPosition() { startAnimationPosition = node().position(); }
    void SetBasePosition() { basePosition = node().position(); }
    void SetLevelCompletePosition() { levelCompletePosition = node().position(); }
    void GotoStartAnimationPosition() { node().setPosition(startAnimationPosition); }
    void GotoBasePosition() { node().setPosition(basePosition); }
    void GotoLevelCompletePosition() { node().setPosition(levelCompletePosition); }
    void UpdateSprite();
    void Detach();
    /// Shakes the picture from side to side, as a no; it stays where it is.
    void Shake();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void ScalePicture(float scale);
    void FadePicture(float alpha);
    void PutDown();
    Routine SwimOff();
    Routine Shaking();

    Ref<IDragSlot> slot_;
    float animationOffset = 0;
};

}  // namespace Vesk::MiniGames::Jellyfish
