#pragma once

#include "framework/core/mini_game.h"
#include "game/boardgame/forward.h"

namespace Tarnwick::ClipRefs {
class ClipRef;
}

namespace Vesk::MiniGames::GraphGame {

/// One level of a game with several boards.
class LevelInfo : public Tarnwick::Components::LevelInfoBase {
public:
    static void Describe(Type<LevelInfo>& type);

    /// The one at or below this node, unless given.
    Ref<GameBoard> gameBoard;
    /// Where the level brings in a rule that the board does not show by itself, the card that teaches it as the
    /// level starts.
    Ref<Tarnwick::ClipRefs::ClipRef> lesson;

protected:
    void OnLoaded() override;
};

/// The base of board games for one player.
class MinigameGraph : public Tarnwick::Components::MiniGame {};

}  // namespace Vesk::MiniGames::GraphGame
