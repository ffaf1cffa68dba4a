/*
 * Turns a direction into a move by looking it up in a table, and hands the result to the inherited
 * `DoAction`. Stick events arrive through the subscription made in `OnCreate` and go on to `Steer`
 * if the control's layer contains theirs. The table is `customCommandMap` when that has entries,
 * else a built-in one.
 */
#include "game/boardgame/controls/game_pad_single_char_control.h"

#include <algorithm>

#include "framework/input/input_controller_manager.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {

PLATFORM_TYPE(GamePadSingleCharControl, StickMoveControl);

void GamePadSingleCharControl::CommandMapEntry::Describe(Type<CommandMapEntry>& type) {
    type.Field("direction", &CommandMapEntry::direction).Field("actionType", &CommandMapEntry::actionType);
}

void GamePadSingleCharControl::Describe(Type<GamePadSingleCharControl>& type) {
    type.Field("customCommandMap", &GamePadSingleCharControl::customCommandMap);
}

const std::vector<GamePadSingleCharControl::CommandMapEntry>& GamePadSingleCharControl::commandMap() const {
    static const std::vector<CommandMapEntry> defaultMap{
        {Direction::Down, ActionType::MoveDown},         {Direction::Left, ActionType::MoveLeft},
        {Direction::Right, ActionType::MoveRight},       {Direction::Up, ActionType::MoveUp},
        {Direction::DownLeft, ActionType::MoveDownLeft}, {Direction::DownRight, ActionType::MoveDownRight},
        {Direction::UpLeft, ActionType::MoveUpLeft},     {Direction::UpRight, ActionType::MoveUpRight},
    };
    // A single custom entry replaces the whole default table: with only {Up, MoveRight} in it, Up
    // plays `MoveRight` and the other seven directions find nothing.
    return customCommandMap.empty() ? defaultMap : customCommandMap;
}

void GamePadSingleCharControl::OnCreate() {
    if (!input()) return;
    input()->onActionCommand.Add(this, &GamePadSingleCharControl::OnActionCommand);
    input()->onMovementEvent.Add(this, &GamePadSingleCharControl::OnMovementEvent);
}

void GamePadSingleCharControl::Move(Direction direction) {
    // If a direction has two entries, the first wins. A direction without an entry becomes
    // `ActionType::None`.
    const auto entry = std::ranges::find(commandMap(), direction, &CommandMapEntry::direction);
    DoAction(entry == commandMap().end() ? ActionType::None : entry->actionType);
}

void GamePadSingleCharControl::OnMovementEvent(Tarnwick::Controls::InputLayer eventLayer, Vec2 stick) {
    if (Tarnwick::Controls::InputByLayerHelper::Contains(layer, eventLayer)) Steer(stick);
}

}  // namespace Vesk::MiniGames::GraphGame
