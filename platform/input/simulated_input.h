#pragma once

#include <string>
#include <string_view>

#include "platform/input/elements.h"
#include "platform/math/vector.h"

/// Puts events into the system's own queue, so that tests and the scripted player take the road a person's input takes.
/// They are seen in the next frame. Positions are screen pixels from the bottom left.
namespace Platform::SimulatedInput {

void SetKey(Key key, bool down);
void TypeText(std::string_view text);

void MoveMouse(Vec2 position);
void SetMouseButton(Vec2 position, bool down, PointerButton button = PointerButton::Primary);
void TurnWheel(int notches);

void PressFinger(Vec2 position, int finger = 0);
void MoveFinger(Vec2 position, int finger = 0);
void LiftFinger(Vec2 position, int finger = 0);

/// A virtual pad, plugged in for as long as this object lives. It must not outlive the engine.
class Pad {
public:
    explicit Pad(const std::string& name = "Virtual pad");
    ~Pad();
    Pad(const Pad&) = delete;
    Pad& operator=(const Pad&) = delete;

    /// A pad is polled: let a frame pass between a press and its release.
    void SetButton(PadButton button, bool down) const;
    void SetAxis(PadAxis axis, float value) const;
    /// The left stick, y up.
    void SetStick(Vec2 value) const;

private:
    int instanceId = -1;
};

}  // namespace Platform::SimulatedInput
