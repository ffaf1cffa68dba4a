/*
 * Registers the fields of an order, with the command name as its short form, and builds orders
 * from code.
 */
#include "framework/scene/controllables/controllable_command.h"

#include "framework/scene/controllables/character_marker.h"
#include "framework/scene/controllables/controllable.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::Controllables {

void ControllableCommand::Describe(Type<ControllableCommand>& type) {
    type.Field("commandName", &ControllableCommand::commandName)
        .Field("marker", &ControllableCommand::marker)
        .Field("debug", &ControllableCommand::debug)
        .Field("trigger", &ControllableCommand::trigger)
        .Field("follow", &ControllableCommand::follow)
        .Field("position", &ControllableCommand::position)
        .Field("skipping", &ControllableCommand::skipping)
        .ShortForm("commandName");
}

// The marker may be left out for commands that need none, such as `FreeWalk`. The other fields
// keep their defaults, so an order built this way has an empty trigger and is not skipping.
ControllableCommand::ControllableCommand(CommandName commandName, CharacterMarker* marker)
    : commandName(commandName), marker(marker) {}

}  // namespace Tarnwick::PnC::Controllables
