#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/input/elements.h"
#include "platform/input/mapping/controller.h"
#include "platform/math/vector.h"

namespace Platform {

/// The engine service behind `Input`: it empties the system's event queue once a frame into the state of the devices.
class InputDevices {
public:
    /// What the mouse and the fingers add to the mouse controller's buttons and axes.
    struct Pointer {
        Vec2 position{0, 0};
        bool present = false;
        bool isFinger = false;
        bool followsFingers = true;
        int fingerCount = 0;
    };

    InputDevices();
    ~InputDevices();

    Controller keyboard;
    Controller mouse;
    std::vector<std::unique_ptr<Controller>> pads;  ///< In the order they were plugged in.
    const Controller* lastActive = nullptr;
    Pointer pointer;
    std::string typedText;
    std::vector<Key> typedKeys;

    Event<const Controller&> onConnected;
    /// The controller is destroyed after this.
    Event<const Controller&> onDisconnected;
    /// This frame's state is complete.
    Event<> onUpdated;

    static void SetTextEntry(bool on);

private:
    class Pump;

    void Update();

    std::unique_ptr<Pump> pump;
};

}  // namespace Platform
