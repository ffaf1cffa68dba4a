#pragma once

#include "framework/input/gamepad/selectable.h"
#include "framework/ui/forward.h"
#include "platform/math/geometry.h"

namespace Platform {
class Collider2D;
}

namespace Vesk::MiniGames::OrderPizza {

/// `question` is the face of an icon that has not been chosen yet.
PLATFORM_ENUM(PizzaTopping, leaf, tomato, mushrooms, olive, x, question, none);

/// A topping to pick, or one icon in the row of the order. The timeline on its node shows a tomato at "in_tomato".
class PizzaButton : public Component, public Tarnwick::Controls::ISelectable {
public:
    static void Describe(Type<PizzaButton>& type);

    Ref<SoundEmitter> audioTrigger;  ///< optional
    PizzaTopping value = PizzaTopping::question;

    Ref<Tarnwick::Timeline::TimelineController> tlController;
    Ref<Tarnwick::UI::Selector> selector;  ///< the pad's highlight, when there is one below
    Ref<Collider2D> collider;
    bool isShowing = false;

    /// Sounds the pick; `orderNum` counts from 0.
    void Click(int orderNum);
    void Show();
    void Hide();
    void UpdateSelection();
    bool CollidesWithRay(const Ray& ray) const;

    void Select(bool selected) override;
    Node& transform() override { return node(); }
    bool isSelectable() const override { return true; }

protected:
    void OnCreate() override;
};

}  // namespace Vesk::MiniGames::OrderPizza
