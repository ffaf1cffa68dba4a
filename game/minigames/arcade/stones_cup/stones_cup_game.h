#pragma once

#include "framework/core/mini_game.h"

// The shell of a game of cups and stones. It has no rules, and no chapter uses it.
namespace Vesk::MiniGames::StonesCup {

/// Starts, resets and closes, and reports nothing.
class StonesCupGame : public Tarnwick::Components::MiniGame {};

/// A stone and its worth.
class StoneControl : public Component {
public:
    static void Describe(Type<StoneControl>& type);

    Ref<Tarnwick::ClipRefs::ClipRef> clip;
    int value = 0;
};

/// The names of a stone's sequences.
class StoneRenderer : public Component {
public:
    static void Describe(Type<StoneRenderer>& type);

    Ref<Tarnwick::ClipRefs::ClipRef> movie;
    std::string sequenceDown;
    std::string sequenceDownToIdle;
    std::string sequenceIdle;
    std::string sequenceHit;
    std::string sequenceIdleToDown;

    /// The sequences to choose from.
    std::vector<std::string> markerNames() const;
};

}  // namespace Vesk::MiniGames::StonesCup
