#pragma once

#include <string>
#include <vector>

#include "framework/core/mini_game.h"

namespace Vesk::MiniGames::PnCMiniGame {

/// The shell of a puzzle that the scene builds from hotspots, interactions and clips. It keeps a flag on while the
/// puzzle runs, and the scene calls `Win`.
class PnCMiniGame : public Tarnwick::Components::MiniGame {
public:
    static void Describe(Type<PnCMiniGame>& type);

    Ref<Tarnwick::Timeline::TimelineController> timelineController;
    /// A note for the scene's author; the game never runs it.
    std::string startSequence;
    /// The marker that is run `delayOff` seconds after a win.
    std::string offSequence;
    Ref<Tarnwick::PnC::GameEvents::GameEvent> gameOnEvent;
    float delayOff = 3;

    std::vector<std::string> markerNames() const;
    bool serializeClipRefs() const override { return true; }
    std::string closingScene() const override { return offSequence; }

    void StartGame() override;
    void Win();

private:
    Routine TurnOff();
};

}  // namespace Vesk::MiniGames::PnCMiniGame
