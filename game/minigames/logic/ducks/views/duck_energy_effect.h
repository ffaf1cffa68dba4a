#pragma once

#include <string>

#include "framework/core/declarations.h"

namespace Vesk::MiniGames::Ducks {

class DuckRenderer;

/// The spark that jumps from one lane to the next.
class DuckEnergyEffect : public Component {
public:
    static void Describe(Type<DuckEnergyEffect>& type);

    Ref<Tarnwick::ClipRefs::ClipRef> clipRef;
    /// The "Right" ones are for a giver that faces right.
    std::string seqUp = "up";
    std::string seqUpRight = "up_right";
    std::string seqDown = "down";
    std::string seqDownRight = "down_right";

    void Energy(const DuckRenderer& fromDuck, bool up);

protected:
    void OnFirstFrame() override;

private:
    Routine EnergyDo(bool up, bool right);
};

}  // namespace Vesk::MiniGames::Ducks
