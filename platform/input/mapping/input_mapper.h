#pragma once

#include <optional>

#include "platform/core/event.h"
#include "platform/input/mapping/controller_map.h"

namespace Platform {

/// Listens for the next element the player moves and binds it to an action.
/// The primary mouse button is never taken: it belongs to the pointer.
class InputMapper {
public:
    /// What to bind, and where.
    struct Context {
        int playerId = 0;
        MapKey map;
        int actionId = 0;
        AxisRange actionRange = AxisRange::Positive;
        int bindingToReplace = -1;  ///< A binding is added when the map has none with this id.
    };

    float timeout = 0;               ///< Real seconds; 0 listens for ever.
    bool ignoreMouseMotion = false;  ///< Only the wheel and the buttons of a mouse are taken.
    bool wholeAxesOnly = false;      ///< A full range takes an axis and never a button.
    bool swapConflicts = false;      ///< An action that had the element gets the replaced one, instead of losing it.

    /// Raised with the map and its new binding, just before `onStopped`.
    Event<const ControllerMap&, const Binding&> onInputMapped;
    /// Raised whenever listening ends: after a binding, at the time-out, when the map is gone, or inside `Stop`.
    Event<> onStopped;

    bool isListening() const { return context.has_value(); }
    void Start(const Context& wanted);
    void Stop();
    /// Looks at the controller. The owner calls this every frame.
    void Poll();

private:
    std::optional<Binding> FindMovedElement(const Controller& controller) const;
    Binding Bind(ControllerMap& map, Binding binding) const;

    std::optional<Context> context;
    double startTime = 0;
};

}  // namespace Platform
