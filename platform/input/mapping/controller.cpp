/*
 * Holds the element values of one device for two frames and gives elements their names. The
 * enumerations in elements.h decide which elements a type has, and the constructor sizes the value
 * lists from them. Each frame BeginFrame must come before the calls to Set, and readers then
 * compare the current values with the previous ones. Raw values are stored, and calibration is
 * applied only on reading.
 */
#include "platform/input/mapping/controller.h"

#include <algorithm>
#include <cctype>

#include "platform/input/elements.h"

namespace Platform {
namespace {

struct NamedElement {
    Element element;
    std::string name;
};

template <typename Enum>
void Append(std::vector<NamedElement>& list, ElementType type) {
    for (const Enum value : EnumValues<Enum>()) {
        list.push_back({{type, static_cast<int>(value)}, EnumName(value)});
    }
}

// The single source for the elements of a type, used by the lookups and the constructor alike. A
// type without a branch here, such as Custom, gets an empty list.
std::vector<NamedElement> NamedElementsOf(ControllerType type) {
    std::vector<NamedElement> list;
    if (type == ControllerType::Keyboard) {
        Append<Key>(list, ElementType::Button);
    } else if (type == ControllerType::Mouse) {
        Append<PointerButton>(list, ElementType::Button);
        Append<PointerAxis>(list, ElementType::Axis);
    } else if (type == ControllerType::Joystick) {
        Append<PadButton>(list, ElementType::Button);
        Append<PadAxis>(list, ElementType::Axis);
    }
    return list;
}

/// "LeftStickX" becomes "Left Stick X".
std::string SpaceWords(std::string_view name) {
    std::string spaced;
    for (const char letter : name) {
        // A space goes in only where a lower-case letter is followed by something else, so a run
        // of capitals stays together. The casts are needed because islower is undefined for
        // negative char values.
        const bool afterLowerCase = !spaced.empty() && std::islower(static_cast<unsigned char>(spaced.back())) != 0;
        if (afterLowerCase && std::islower(static_cast<unsigned char>(letter)) == 0) {
            spaced += ' ';
        }
        spaced += letter;
    }
    return spaced;
}

}  // namespace

std::vector<Element> ElementsOf(ControllerType type) {
    std::vector<Element> elements;
    for (const NamedElement& named : NamedElementsOf(type)) {
        elements.push_back(named.element);
    }
    return elements;
}

// Matches the exact enumeration name, without the spaces that ElementName adds for display.
std::optional<Element> FindElement(ControllerType type, std::string_view name) {
    const auto list = NamedElementsOf(type);
    const auto found = std::ranges::find(list, name, &NamedElement::name);
    return found == list.end() ? std::nullopt : std::optional(found->element);
}

std::string ElementName(ControllerType type, Element element) {
    const auto list = NamedElementsOf(type);
    const auto found = std::ranges::find(list, element, &NamedElement::element);
    return found == list.end() ? std::string() : SpaceWords(found->name);
}

// The identifier is copied from the member through this->name, because the parameter has already
// been moved from.
Controller::Controller(ControllerType type, int id, std::string name)
    : type(type), id(id), name(std::move(name)), hardwareIdentifier(this->name) {
    for (const Element element : ElementsOf(type)) {
        std::vector<float>& values = element.type == ElementType::Axis ? current.axes : current.buttons;
        // The lists are indexed by enumeration value, so they reach to the highest one: elements
        // 0, 1 and 4 would need five entries, with the unused ones left at 0.
        values.resize(std::max(values.size(), static_cast<std::size_t>(element.index) + 1));
    }
    previous = current;
    if (type == ControllerType::Joystick) {
        calibration.axes.resize(current.axes.size());
    }
}

std::string Controller::mapTypeName() const {
    return EnumName(type) + "Map";
}

float Controller::value(Element element) const {
    return Read(current, element);
}

float Controller::previousValue(Element element) const {
    return Read(previous, element);
}

ButtonState Controller::button(int index) const {
    const Element element{ElementType::Button, index};
    return ButtonState::Between(previousValue(element) != 0, value(element) != 0);
}

// The copy comes first, so the last movement of the mouse survives as the previous value. Mouse
// axes then restart at 0, while other values last until the next Set.
void Controller::BeginFrame() {
    previous = current;
    if (type == ControllerType::Mouse) {
        std::ranges::fill(current.axes, 0.f);
    }
}

void Controller::Set(Element element, float rawValue) {
    std::vector<float>& values = element.type == ElementType::Axis ? current.axes : current.buttons;
    // A negative index turns into a huge one in the cast, so this one test drops indices on both
    // sides of the range.
    if (const auto index = static_cast<std::size_t>(element.index); index < values.size()) {
        values[index] = rawValue;
    }
}

float Controller::Read(const Values& values, Element element) const {
    const auto index = static_cast<std::size_t>(element.index);
    if (element.type == ElementType::Button) {
        return index < values.buttons.size() ? values.buttons[index] : 0;
    }
    const float raw = index < values.axes.size() ? values.axes[index] : 0;
    // Axes without a calibration entry pass through raw; the constructor makes entries for
    // joysticks only.
    return index < calibration.axes.size() ? calibration.axes[index].Apply(raw) : raw;
}

}  // namespace Platform
