#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/input/mapping/controller.h"
#include "platform/input/simulated_input.h"
#include "tests/drive/core/words.h"

namespace Drive {

class Driver;

enum class Device { Touch, Mouse, Pad, Keyboard };

/// "touch", "mouse", "pad" or "keyboard".
Device ParseDevice(std::string_view name);

/// The player's hands on a device: the only way in which a script acts on the game. Every call lets the game run for
/// the frames that the movement takes. Positions are screen pixels.
class Hands {
public:
    static constexpr double kTapSeconds = 0.05;

    Hands(Driver& driver, Device device) : driver(driver), device_(device) {}

    Device device() const { return device_; }
    /// Every press of the pointer, a key, a button or the stick so far.
    int presses() const { return presses_; }
    bool usePointer() const { return device_ == Device::Touch || device_ == Device::Mouse; }
    void SwitchTo(Device device);
    /// Makes the game follow the device, with a movement that means nothing else, unless it already does. A finger
    /// has no such movement: the game follows it from its first press.
    void Wake();
    void Unplug();
    /// Lets go of the devices without a frame, before the engine ends.
    void Drop();

    // The pointer: a finger under `Device::Touch`, the mouse under any other.
    /// `pressed` is what the press is meant for, which the pointer then carries along while it moves.
    void PointerDown(Vec2 position, Node* pressed = nullptr);
    /// In even steps over that time.
    void PointerMove(Vec2 position, double seconds = 0);
    void PointerUp();
    void Tap(Vec2 position, double seconds = kTapSeconds);
    Vec2 pointerPosition() const { return pointer; }
    bool pointerIsDown() const { return pressedWith.has_value(); }
    /// What the pointer went down on, while it is down.
    Node* pressedNode() const { return pressedWith ? pressed.get() : nullptr; }

    // Actions, through whatever they are bound to: on the pad under `Device::Pad`, on the keyboard under any other.
    void SetAction(std::string_view action, bool down);
    void Press(std::string_view action, double seconds = kTapSeconds);
    /// The value that the game will read from the next frame on. Keys know only eight directions.
    void SetStick(Vec2 value);
    /// A push and its release; the default is one step of a selection.
    void Push(Vec2 value, double seconds = kTapSeconds);

    void PressKey(Key key, double seconds = kTapSeconds);
    void PressButton(PadButton button, double seconds = kTapSeconds);

    /// So many taps of the pointer at that place, or of the key, evenly over that time: several in each frame, as a
    /// child who drums on the screen or the keyboard makes them.
    void Flood(Vec2 position, int count, double seconds);
    void Flood(Key key, int count, double seconds);

private:
    SimulatedInput::Pad& PluggedPad();
    const Controller& ButtonController();
    /// Sets the element that gives an action the sign of `side` to `amount`, from 0 to 1.
    void SetBinding(std::string_view action, float side, float amount);
    void SetAxisAction(std::string_view action, float from, float to);

    Driver& driver;
    Device device_;
    std::unique_ptr<SimulatedInput::Pad> pad;
    Vec2 pointer;
    std::optional<Device> pressedWith;
    Ref<Node> pressed;
    Vec2 stick;
    int presses_ = 0;
};

}  // namespace Drive
