/*
 * Declares a component that stands between a dial and those who listen to it; the plate is only
 * forward-declared, so including this does not pull in the plate's header.
 */
#pragma once

#include "framework/core/prelude.h"

namespace Vesk::MiniGames::DreamLock {
class Plate;
}

namespace Vesk::MiniGames::SpinButton {

/// Reports the snap points that a dial passes.
class ButtonSnapperTicks : public Component {
public:
    static void Describe(Type<ButtonSnapperTicks>& type);

    Ref<DreamLock::Plate> plate;
    Event<int> onValueChange;

    double lastDrag() const;
    void Init();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSnapperEnter(DreamLock::Plate&, Node& snapper, int value);
};

}  // namespace Vesk::MiniGames::SpinButton
