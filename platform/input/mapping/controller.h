#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/enum.h"
#include "platform/input/button_state.h"
#include "platform/input/mapping/calibration_map.h"

namespace Platform {

PLATFORM_ENUM(ControllerType, Keyboard = 0, Mouse = 1, Joystick = 2, Custom = 20);
PLATFORM_ENUM(ElementType, Axis, Button);

/// One button or axis of a controller. The index is a value of the matching enumeration in elements.h.
struct Element {
    ElementType type = ElementType::Button;
    int index = 0;

    bool operator==(const Element&) const = default;
};

/// Every element that a controller of this type has.
std::vector<Element> ElementsOf(ControllerType type);
/// The element that settings files call `name`, such as "South" or "LeftStickX".
std::optional<Element> FindElement(ControllerType type, std::string_view name);
/// The name shown to the player, such as "Left Shoulder".
std::string ElementName(ControllerType type, Element element);

/// A keyboard, a mouse or a pad: who it is, and the values of its elements in this frame and the last.
class Controller {
public:
    Controller(ControllerType type, int id, std::string name);

    const ControllerType type;
    const int id;  ///< Counted from 0 within the type; a pad takes the lowest free one.
    const std::string name;
    std::string hardwareIdentifier;  ///< The same for all controllers of one make.
    std::string hardwareGuid;        ///< Pads only.
    CalibrationMap calibration;

    /// The kind of map this controller takes, such as "JoystickMap".
    std::string mapTypeName() const;

    /// 0 or 1 for a button, the calibrated position for an axis.
    float value(Element element) const;
    float previousValue(Element element) const;
    ButtonState button(int index) const;

    /// Keeps the present values as the previous ones.
    void BeginFrame();
    void Set(Element element, float rawValue);

private:
    struct Values {
        std::vector<float> axes;
        std::vector<float> buttons;
    };

    float Read(const Values& values, Element element) const;

    Values current;
    Values previous;
};

}  // namespace Platform
