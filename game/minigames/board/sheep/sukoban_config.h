#pragma once

#include <optional>

#include "framework/core/declarations.h"

namespace Vesk::MiniGames::GraphGame {

/// Lets an edition of the game leave the sheep puzzle out.
struct SukobanConfig {
    bool showSukoban = true;
};

/// Turns a flag's node on when the sheep puzzle is left out.
class TornOnEventByConfigForSukoban : public Component {
public:
    static void Describe(Type<TornOnEventByConfigForSukoban>& type);

    Ref<Tarnwick::PnC::GameEvents::GameEvent> myEvent;
    SukobanConfig sukobanConfig;

    void SukobanConfigLoaded(std::optional<SukobanConfig> config);
};

}  // namespace Vesk::MiniGames::GraphGame
