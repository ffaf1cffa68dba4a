#pragma once

#include "game/boardgame/controls/stick_move_control.h"

namespace Vesk::MiniGames::GraphGame {

/// Steers the side's one piece with the stick, through a table of which direction plays which move.
class GamePadSingleCharControl : public StickMoveControl {
public:
    PLATFORM_MEMBER_ENUM(Direction, Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft);

    struct CommandMapEntry {
        static void Describe(Type<CommandMapEntry>& type);

        Direction direction = Direction::Up;
        ActionType actionType = ActionType::None;
    };

    static void Describe(Type<GamePadSingleCharControl>& type);

    /// Left empty, each direction plays the move of its name.
    std::vector<CommandMapEntry> customCommandMap;

    const std::vector<CommandMapEntry>& commandMap() const;

    virtual void Move(Direction direction);
    void MoveUp() override { Move(Direction::Up); }
    void MoveRight() override { Move(Direction::Right); }
    void MoveDown() override { Move(Direction::Down); }
    void MoveLeft() override { Move(Direction::Left); }
    void OnMovementEvent(Tarnwick::Controls::InputLayer eventLayer, Vec2 stick);

protected:
    void OnCreate() override;
};

}  // namespace Vesk::MiniGames::GraphGame
