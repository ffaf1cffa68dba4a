#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/mapping/controller.h"

namespace Platform {

/// The part of an axis that is meant.
PLATFORM_ENUM(AxisRange, Full = 0, Positive = 1, Negative = 2);

/// Ties one element of a controller to one action.
struct Binding {
    int id = -1;  ///< Given by the map, and unique within it.
    int actionId = 0;
    Element element;
    AxisRange elementRange = AxisRange::Full;  ///< A half of an axis acts like a button.
    bool negative = false;                     ///< The element pushes the action the other way.

    /// What an element at `elementValue` adds to the action.
    float Contribution(float elementValue) const;
    /// Whether the binding can be shown in a field for this range of its action.
    bool BelongsIn(AxisRange actionRange) const;
    /// Whether both listen to the same part of the same element.
    bool ConflictsWith(const Binding& other) const;
};

/// Tells a player's maps apart.
struct MapKey {
    ControllerType controllerType = ControllerType::Keyboard;
    int controllerId = 0;
    int categoryId = 0;
    int layoutId = 0;

    bool operator==(const MapKey&) const = default;
};

/// The bindings of one controller for one category of actions, in one layout.
class ControllerMap {
public:
    /// Nothing when the text is not a map. The controller id is not part of the text.
    static std::optional<ControllerMap> FromXml(std::string_view xml);
    std::string ToXml() const;

    MapKey key;
    bool enabled = true;

    const std::vector<Binding>& bindings() const { return bindings_; }
    const Binding* Find(int bindingId) const;
    /// The first binding of an action that belongs in a field of this range, or null.
    const Binding* FindFor(int actionId, AxisRange actionRange) const;
    bool HasConflict(const Binding& binding) const;
    /// The name shown to the player for the element of one of this map's bindings.
    std::string NameOf(const Binding& binding) const;

    /// Appends a copy under a new id.
    const Binding& Add(Binding binding);
    /// Overwrites the binding that has the same id.
    void Replace(const Binding& binding);
    void Remove(int bindingId);

private:
    std::vector<Binding> bindings_;
    int nextId = 0;
};

}  // namespace Platform
