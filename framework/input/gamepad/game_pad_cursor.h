#pragma once

#include "framework/core/prelude.h"

namespace Platform {
class Collider;
}

namespace Tarnwick::Controls {

/// A cursor in the scene that the stick moves inside a collider's bounds.
class GamePadCursor : public Component {
public:
    static void Describe(Type<GamePadCursor>& type);

    float speed = 100;  // units a second
    Ref<Collider> collider;

    Vec3 position() const;
    void setPosition(Vec3 position);

protected:
    void OnFrame() override;
};

}  // namespace Tarnwick::Controls
