#pragma once

#include "framework/input/gamepad/selectable.h"
#include "framework/ui/forward.h"
#include "game/minigames/logic/animal_calls/animal.h"
#include "platform/math/geometry.h"

namespace Platform {
class Collider2D;
}

namespace Vesk::MiniGames::AnimalCalls {

/// An animal that the player can pick. For an owl its clip has "animal_owl1" and, for when it is selected,
/// "animal_owl2".
class AnimalButton : public Component, public Tarnwick::Controls::ISelectable {
public:
    static void Describe(Type<AnimalButton>& type);

    Ref<SoundEmitter> audioTrigger;  ///< optional
    Animal value = Animal::none;
    Ref<Tarnwick::ClipRefs::ClipRef> clip;

    Ref<Collider2D> collider;
    bool isShowing = false;

    void Show();
    void Hide();
    void Click(int orderNum);
    bool CollidesWithRay(const Ray& ray) const;

    void Select(bool selected) override;
    Node& transform() override { return node(); }
    bool isSelectable() const override { return true; }

protected:
    void OnCreate() override;
};

}  // namespace Vesk::MiniGames::AnimalCalls
