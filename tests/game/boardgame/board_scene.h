#pragma once

#include "framework/core/mini_game.h"
#include "game/boardgame/scene/cell_descriptor.h"
#include "game/boardgame/scene/game_board.h"
#include "tests/framework/input/input_scene.h"

namespace Vesk::MiniGames::GraphGame {

/// Plays an `OpenBoard`, or with `race` a `RaceBoard`.
class TestGameBoard : public GameBoard {
public:
    static void Describe(Type<TestGameBoard>& type);

    bool race = false;

    void GenerateBoard() override;
};

/// A started game on an x/y board with squares of 100. In its rows `a` is player 0's piece and `b` player 1's.
class BoardScene : public Tarnwick::Controls::InputScene {
public:
    /// `game` holds the components of the game's node; `rows` are parted by "\\n".
    BoardScene(std::string_view rows, std::string_view game = "MinigameGraph: {}", bool race = false);

    GameBoard& board = Find<GameBoard>();
    Tarnwick::Components::MiniGame& game = Find<Tarnwick::Components::MiniGame>();

    /// In the order of loading.
    CellDescriptor& piece(int index = 0) const { return *board.descriptors().at(static_cast<std::size_t>(index)); }
    /// Where the model has the piece; it fails the test when the scene shows it elsewhere.
    Int3 Square(int index = 0) const;
    void Queue(ActionType type, int index = 0, bool shouldVerify = false);
    /// Lets the queue run dry.
    void Settle();
    /// Between two places, in squares.
    void Drag(Vec2 from, Vec2 to);
};

}  // namespace Vesk::MiniGames::GraphGame
