#pragma once

#include "framework/core/declarations.h"
#include "game/minigames/logic/ducks/model/duck.h"
#include "platform/math/geometry.h"

namespace Platform {
class Collider;
}

namespace Vesk::MiniGames::Ducks {

/// A button that travels with a duck and asks for one action.
class DuckInputButton : public Component {
public:
    static void Describe(Type<DuckInputButton>& type);

    ActionType actionType = ActionType::Select;
    Ref<Collider> hitCollider;
    Ref<Tarnwick::ClipRefs::ClipRef> clipRef;  ///< optional
    bool activeButton = false;
    Ref<Node> gamepadSprite;  ///< optional
    Event<DuckInputButton&> onClick;

    void Show();
    void Hide();
    bool CollidesWithRay(const Ray& ray) const;
    void TriggerClick() { onClick(*this); }
};

}  // namespace Vesk::MiniGames::Ducks
