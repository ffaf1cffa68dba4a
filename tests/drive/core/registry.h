#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "tests/drive/core/words.h"

// What a script can say is spread over many files, each of which enters its own share here.

namespace Drive {

class Driver;

/// Carries out one line. `words` are those after the command's name.
using Command = void (*)(Driver& driver, Words& words);

using Test = std::function<bool()>;
/// Reads the words of something that `until` and `expect` can ask about.
using Condition = Test (*)(Driver& driver, Words& words);

/// Says why a running mini-game would ignore a move just now; empty when it would not, or is not running.
using BusyCheck = std::string (*)();

/// Brings one kind of pad selection to a node, by real input. It answers with the action that then confirms ("USE"),
/// with an empty text when getting there has already set the thing off, and with nothing when it cannot reach the node
/// in this frame.
using Steering = std::optional<std::string> (*)(Driver& driver, Node& target);

/// Whether a picture is one that the game draws only for pad play, such as the arrows of a board's moves. It goes as
/// soon as a finger or the mouse takes over, so it hides nothing from the press that does.
using PadMark = bool (*)(const Node& picture);

// A usage starts with the name, as in "wait SECS".
bool AddCommand(std::string_view usage, Command command);
bool AddCondition(std::string_view usage, Condition condition);
bool AddBusyCheck(BusyCheck check);
/// Lower orders are tried first.
bool AddSteering(int order, Steering steering);
bool AddPadMark(PadMark mark);

void RunCommand(Driver& driver, Words& words);
/// Reads "[not] NAME ...", to the end of the words.
Test ReadCondition(Driver& driver, Words& words);
/// The first reason that any check gives.
std::string BusyReason();
std::vector<Steering> Steerings();
bool IsPadMark(const Node& picture);
/// Every usage, for the help text.
std::string DescribeCommands();

}  // namespace Drive

#define DRIVE_REGISTER(call) [[maybe_unused]] static const bool PLATFORM_JOIN(driveEntry, __COUNTER__) = ::Drive::call
#define DRIVE_COMMAND(usage, function) DRIVE_REGISTER(AddCommand(usage, function))
#define DRIVE_CONDITION(usage, function) DRIVE_REGISTER(AddCondition(usage, function))
#define DRIVE_BUSY_CHECK(function) DRIVE_REGISTER(AddBusyCheck(function))
#define DRIVE_STEERING(order, function) DRIVE_REGISTER(AddSteering(order, function))
#define DRIVE_PAD_MARK(function) DRIVE_REGISTER(AddPadMark(function))
