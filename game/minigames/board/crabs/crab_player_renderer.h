#pragma once

#include <string>

#include "game/boardgame/forward.h"

namespace Vesk::MiniGames::Crabs {

class CrabMinigame;

/// The character who plays one side of the crab match. It only ever hides its clip: the scene shows it.
class CrabPlayerRenderer : public Component {
public:
    static void Describe(Type<CrabPlayerRenderer>& type);

    Ref<Tarnwick::ClipRefs::ClipRef> clipRef;
    int playerId = 0;
    Ref<CrabMinigame> minigame;
    Ref<Tarnwick::Cam::PopupCam> poupCam;  ///< optional
    std::string idleClip = "idle";
    std::string idleToThink = "think_in";
    std::string thinkLoop = "think_loop";
    std::string thinkToIdle = "think_out";
    std::string win = "win";
    std::string lose = "lose";

    bool animating() const { return animating_; }
    void Clear();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRestart();
    void OnTurnOver();
    void OnGameOver();
    /// Plays `change` when the clip is free, and then loops `pose`.
    Routine Assume(std::string change, std::string pose);
    Routine DoWinLose();
    GraphGame::GameBoard& gameBoard() const;
    bool over() const;

    bool animating_ = false;
};

}  // namespace Vesk::MiniGames::Crabs
