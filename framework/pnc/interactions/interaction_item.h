#pragma once

#include <string_view>
#include <vector>

#include "framework/input/action_command.h"
#include "framework/input/input_event.h"
#include "framework/pnc/interactions/interaction.h"
#include "framework/scene/areas/action_zone.h"
#include "framework/scene/areas/hotspot.h"

namespace Tarnwick::PnC::Interactions {

/// An interaction that the player sets off: by a hotspot, an action zone, a command or a walk.
class InteractionItem : public Interaction {
public:
    using ActionCommand = Controls::ActionCommand;

    static constexpr std::string_view ACTION_ZONES = "ACTION ZONES";

    static void Describe(Type<InteractionItem>& type);

    /// Short for the hotspot, action zone and character marker at or below this node, with the command `USE` and the
    /// state's free-walking character. It fills only what the scene has left out.
    Ref<Node> spot;

    std::vector<Ref<Area::Hotspot>> hotspots;
    /// Anything but `None` makes it answer that swipe instead of a tap.
    Area::Hotspot::Direction swipeDirection = Area::Hotspot::Direction::None;
    std::vector<Controls::EventType> mouseEvents;
    /// Where it is offered in pad play.
    std::vector<Ref<Area::ActionZone>> actionZones;
    /// Where the free-walking character sets it off by walking in.
    std::vector<Ref<Area::ActionZone>> triggerZones;
    std::vector<Area::ActionZone::Movement> movements;
    std::vector<Controls::InputEvent> inputEvents;
    std::vector<ActionCommand> actionCommand;
    std::vector<ActionCommand> leaveCommands{ActionCommand::UP, ActionCommand::DOWN, ActionCommand::LEFT,
                                             ActionCommand::RIGHT};
    std::vector<int> customHudButtonClick;
    Ref<UI::Selector> selector;
    int priority = 0;

    bool hasInputEvents() const { return !inputEvents.empty() || !actionCommand.empty(); }
    bool hasActionZones() const { return !actionZones.empty(); }
    bool isLeaveInteraction() const;
    bool Lists(const Area::Hotspot* hotspot) const;
    bool IsOfferedAt(const Area::ActionZone* zone) const;
    /// Throws when there is neither a selector nor an action zone.
    Vec3 selectionPosition() const;
    std::vector<Ref<Area::ActionZone>> allZones() const;

    /// Runs it if its conditions hold and its state is active.
    void ExternalDo();

protected:
    void OnLoaded() override;
};

}  // namespace Tarnwick::PnC::Interactions
