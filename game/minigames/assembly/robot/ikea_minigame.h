#pragma once

#include <vector>

#include "framework/core/mini_game.h"
#include "framework/ui/cursor/cursorable.h"
#include "game/minigames/assembly/robot/forward.h"

namespace Vesk::MiniGames::Ikea {

/// The robot that comes as a kit. It reports 0 when it is built, and cannot be lost.
class IkeaMinigame : public Tarnwick::Components::MiniGame, public Tarnwick::HUD::ICursorable {
public:
    static void Describe(Type<IkeaMinigame>& type);

    /// Only the first is played.
    std::vector<Ref<IkeaLevel>> levels;
    Ref<Canvas> canvas;
    /// Points at the book, for a player who has not opened it.
    Ref<Node> bookHint;
    std::vector<Ref<Node>> cameras;

    Time::Moment startTime;

    IkeaLevel* activeLevel() const;
    double timeInGame() const { return Time::SecondsSince(startTime); }
    bool bookIsOpen() const;

    void StartGame() override;
    void CloseGame() override;
    void Next(IkeaLevel* level);
    void Win();
    void ShowBookHint(bool show);

    Controls::ActionCommand getCursorCommand() const override;
    int cursorPriority() const override { return 0; }
    const std::string& name() const override { return Component::name(); }

private:
    void Show(bool show);
};

}  // namespace Vesk::MiniGames::Ikea
