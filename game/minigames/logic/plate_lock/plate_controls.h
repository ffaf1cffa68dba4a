#pragma once

#include <vector>

#include "framework/input/a_controls.h"

namespace Vesk::MiniGames::DreamLock {

class Plate;

/// What pointer and pad play on the lock share: one plate at a time is held, and nothing interrupts that.
class PlateControls : public Tarnwick::Controls::AControls {
public:
    enum class State { Lock, ToIdle, Idle, Drag };

    static void Describe(Type<PlateControls>& type);

    std::vector<Ref<Plate>> plates;

    State state = State::Lock;
    Ref<Plate> draggingPlate;

    bool canDisable() const override { return state != State::Drag; }
    void EnableControls() override;
    /// During a drag this is an error, and takes effect only when the drag ends.
    void DisableControls() override;
    void OnEndDragPlate();

protected:
    /// Leaves whatever it was doing.
    void Rest();
};

}  // namespace Vesk::MiniGames::DreamLock
