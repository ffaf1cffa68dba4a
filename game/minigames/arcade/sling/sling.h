#pragma once

#include "framework/core/mini_game.h"

namespace Vesk::MiniGames::Sling {

/// The slingshot's shell, whose node is active while it is played. Its control does the rest; it reports no outcome.
class Sling : public Tarnwick::Components::MiniGame {
public:
    bool resetOnClose() const override { return false; }
    void StartGame() override;
    void CloseGame() override;

protected:
    void OnFirstFrame() override;
};

}  // namespace Vesk::MiniGames::Sling
