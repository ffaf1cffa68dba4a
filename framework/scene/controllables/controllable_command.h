#pragma once

#include <string>

#include "framework/core/prelude.h"

namespace Tarnwick::PnC::Controllables {

class CharacterMarker;
class Controllable;

/// An order to a controllable. Tracks send theirs every frame, so a repeat never restarts anything.
struct ControllableCommand {
    PLATFORM_MEMBER_ENUM(CommandName, JumpToMarker, FreeWalk, Off, PendingMarker, WalkToMarker, JumpToPosition,
                         LooseFreeWalk, Follow, Sleep, WakeUp, SayNo, CustomTrigger);

    static void Describe(Type<ControllableCommand>& type);

    ControllableCommand() = default;
    explicit ControllableCommand(CommandName commandName, CharacterMarker* marker = nullptr);

    CommandName commandName = CommandName::JumpToMarker;
    Ref<CharacterMarker> marker;
    bool debug = false;  ///< in a preview, `PendingMarker` shows the character at once
    std::string trigger;
    Ref<Controllable> follow;
    Vec3 position{0};
    bool skipping = false;  ///< the faster gait
};

}  // namespace Tarnwick::PnC::Controllables
