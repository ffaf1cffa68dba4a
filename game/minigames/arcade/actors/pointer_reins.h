#pragma once

#include "framework/core/declarations.h"

namespace Vesk::Controllables {

/// Lets a finger or the mouse stand in for the stick: while it is held, a controllable is steered towards it. It
/// belongs below the state in which the player steers.
class PointerReins : public Component {
public:
    static void Describe(Type<PointerReins>& type);

    Ref<Tarnwick::PnC::Controllables::Controllable> controllable;
    /// How far from it the pointer counts as a full push, across and up.
    Vec2 reach{100};

protected:
    void OnFrame() override;
};

}  // namespace Vesk::Controllables
