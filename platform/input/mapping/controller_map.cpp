/*
 * Keeps the bindings of one controller map, answers questions about them and converts them to and
 * from XML. Each binding turns the value of its element into a signed share of an action through
 * Contribution. Add hands out the ids by which Find, Replace and Remove later pick a binding.
 * Reading a map goes through Add as well, so the ids in a loaded map are new ones.
 */
#include "platform/input/mapping/controller_map.h"

#include <algorithm>

#include "platform/input/mapping/xml.h"

namespace Platform {
namespace {

constexpr const char* kRootName = "ControllerMap";

// Nothing comes back for a missing attribute, which lets callers test it together with their other
// optional fields.
template <typename Enum>
std::optional<Enum> ReadEnum(const XmlElement& element, const std::string& attribute) {
    const auto found = element.attributes.find(attribute);
    return found == element.attributes.end() ? std::nullopt : ParseEnum<Enum>(found->second);
}

std::optional<Binding> ReadBinding(const XmlElement& element) {
    const auto action = element.integer("action");
    const auto type = ReadEnum<ElementType>(element, "type");
    const auto index = element.integer("element");
    const auto range = ReadEnum<AxisRange>(element, "range");
    if (!action || !type || !index || !range) {
        return std::nullopt;
    }
    // A missing "negative" counts as false, unlike the four fields above, which are required.
    return Binding{.actionId = *action,
                   .element = {*type, *index},
                   .elementRange = *range,
                   .negative = element.integer("negative") == 1};
}

}  // namespace

// A half range keeps only its own side and makes it positive; then negative flips the sign. An
// axis at -0.8 read through the Negative half gives 0.8, or -0.8 if the binding is negative, and
// through the Positive half it gives 0.
float Binding::Contribution(float elementValue) const {
    if (elementRange == AxisRange::Positive) {
        elementValue = std::max(elementValue, 0.f);
    } else if (elementRange == AxisRange::Negative) {
        elementValue = std::max(-elementValue, 0.f);
    }
    return negative ? -elementValue : elementValue;
}

// What counts is the direction in which the action is pushed, not the half of the axis that is
// read. A Positive field takes the bindings that are not negative, and a Negative field takes the
// others.
bool Binding::BelongsIn(AxisRange actionRange) const {
    return actionRange == AxisRange::Full || negative == (actionRange == AxisRange::Negative);
}

// The two halves of one axis may serve different bindings, but a whole axis overlaps both. The
// actions play no part.
bool Binding::ConflictsWith(const Binding& other) const {
    const bool eitherIsWhole = elementRange == AxisRange::Full || other.elementRange == AxisRange::Full;
    return element == other.element && (eitherIsWhole || elementRange == other.elementRange);
}

std::optional<ControllerMap> ControllerMap::FromXml(std::string_view xml) {
    const auto root = XmlElement::Parse(xml, kRootName);
    if (!root) {
        return std::nullopt;
    }
    const auto type = ReadEnum<ControllerType>(*root, "controller");
    const auto category = root->integer("category");
    const auto layout = root->integer("layout");
    if (!type || !category || !layout) {
        return std::nullopt;
    }
    ControllerMap map;
    // The controller id stays 0 here, so the caller has to set it for the controller that the map
    // is meant for.
    map.key = {.controllerType = *type, .categoryId = *category, .layoutId = *layout};
    for (const XmlElement& element : root->children) {
        const auto binding = ReadBinding(element);
        if (!binding) {
            // One unreadable binding rejects the whole text, so no half-filled map gets out.
            return std::nullopt;
        }
        map.Add(*binding);
    }
    return map;
}

// Binding ids, the enabled flag and the controller id are not written.
std::string ControllerMap::ToXml() const {
    XmlElement root(kRootName);
    root.attributes["controller"] = EnumName(key.controllerType);
    root.Set("category", key.categoryId).Set("layout", key.layoutId);
    for (const Binding& binding : bindings_) {
        XmlElement& element = root.children.emplace_back("Binding");
        element.attributes["type"] = EnumName(binding.element.type);
        element.attributes["range"] = EnumName(binding.elementRange);
        element.Set("action", binding.actionId).Set("element", binding.element.index);
        element.Set("negative", binding.negative ? 1 : 0);
    }
    return root.ToText();
}

const Binding* ControllerMap::Find(int bindingId) const {
    const auto found = std::ranges::find(bindings_, bindingId, &Binding::id);
    return found == bindings_.end() ? nullptr : &*found;
}

const Binding* ControllerMap::FindFor(int actionId, AxisRange actionRange) const {
    const auto found = std::ranges::find_if(bindings_, [&](const Binding& binding) {
        return binding.actionId == actionId && binding.BelongsIn(actionRange);
    });
    return found == bindings_.end() ? nullptr : &*found;
}

// Ids are not compared, so a binding that is already in this map matches itself.
bool ControllerMap::HasConflict(const Binding& binding) const {
    return std::ranges::any_of(bindings_, [&](const Binding& other) { return other.ConflictsWith(binding); });
}

std::string ControllerMap::NameOf(const Binding& binding) const {
    const std::string name = ElementName(key.controllerType, binding.element);
    if (binding.elementRange == AxisRange::Full) {
        return name;
    }
    return name + (binding.elementRange == AxisRange::Positive ? " +" : " -");
}

// Ids keep counting up and are not reused after Remove. The returned reference lasts only until
// the list next changes.
const Binding& ControllerMap::Add(Binding binding) {
    binding.id = nextId++;
    return bindings_.emplace_back(binding);
}

void ControllerMap::Replace(const Binding& binding) {
    const auto found = std::ranges::find(bindings_, binding.id, &Binding::id);
    if (found != bindings_.end()) {
        *found = binding;
    }
}

void ControllerMap::Remove(int bindingId) {
    std::erase_if(bindings_, [bindingId](const Binding& binding) { return binding.id == bindingId; });
}

}  // namespace Platform
