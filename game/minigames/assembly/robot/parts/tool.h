#pragma once

#include "framework/input/input_scheme.h"
#include "game/minigames/assembly/robot/parts/ikea_part.h"

namespace Vesk::MiniGames::Ikea::Parts {

/// A part that stays in the hand while it works on others.
class Tool : public IkeaPart {
public:
    bool inUse = false;

    ControlState postInteractionState() const override { return ControlState::Tool; }
    void BeginDrag(Vec3 position) override;
    /// Lays it down there, and tells both parts.
    void PutOn(IkeaPart& place);

protected:
    void OnCreate() override;

private:
    void OnInputControlChange(Tarnwick::Settings::InputScheme scheme);
};

/// The tool that turns screws and prises the circuit box open.
class Screwdriver : public Tool {};

bool IsScrewdriver(const IkeaPart* part);

}  // namespace Vesk::MiniGames::Ikea::Parts
