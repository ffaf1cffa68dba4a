#pragma once

#include "framework/pnc/interactions/interaction.h"

namespace Tarnwick::PnC::Interactions {

/// Runs when a mini-game ends, whatever its conditions say, with a segment for each kind of outcome.
class InteractionGameOutcome : public Interaction {
public:
    static void Describe(Type<InteractionGameOutcome>& type);

    Ref<Components::MiniGame> gameOutcome;
    /// The outcome that is a win.
    int playerIndex = 1;
    std::string timelineMarkerOnWin;
    std::string timelineMarkerOnFail;
    std::string timelineMarkerOnSkip;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGameOver(int winner);
};

}  // namespace Tarnwick::PnC::Interactions
