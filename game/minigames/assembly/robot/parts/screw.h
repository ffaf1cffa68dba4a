#pragma once

#include "game/minigames/assembly/robot/parts/ikea_part.h"

namespace Vesk::MiniGames::Ikea::Parts {

class Screw;

/// In place once a screw has been driven into it.
class ScrewHole : public IkeaPart {
public:
    static void Describe(Type<ScrewHole>& type);

    int holeId = 0;  ///< picks the renderers' sequences

    Screw* screw() const;
    bool shut() const;
    bool inPlace() const override { return shut(); }
    void DoInteractionEnd(IkeaPart* part) override;
};

/// The screwdriver drives it in, or takes it out and back to its container.
class Screw : public IkeaPart {
public:
    static void Describe(Type<Screw>& type);

    bool screwed = false;

    ScrewHole* screwHole() const { return parentAs<ScrewHole>(); }
    bool isLocked() const override { return screwed; }
    bool HasToolInteraction(const Tool& tool) const override;
    void DoInteractionEnd(IkeaPart* part) override;
};

}  // namespace Vesk::MiniGames::Ikea::Parts
