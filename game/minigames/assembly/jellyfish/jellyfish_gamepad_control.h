#pragma once

#include "framework/input/gamepad/gamepad_toggle_move_controls.h"
#include "framework/input/input_scheme.h"
#include "game/minigames/assembly/jellyfish/jellyfish_level.h"

namespace Vesk::MiniGames::Jellyfish {

/// The stick picks a jellyfish; USE lifts it, the stick carries it, and USE drops it or BACK lets it go.
class JellyfishGamepadControl : public Tarnwick::Controls::GamepadToggleMoveControls {
public:
    static void Describe(Type<JellyfishGamepadControl>& type);

    float speed = 300;  // units a second, while carrying

    Ref<Jellyfish> selectedJellyfish;

    JellyfishLevel* activeLevel() const { return activeLevel_; }
    /// A jellyfish in hand swims home.
    void setActiveLevel(JellyfishLevel* level);
    /// The first slot within reach of the selected jellyfish, or null.
    JellyfishSlot* selectedSlot() const;
    /// The nearest jellyfish that way, in a cone that widens until it holds one; null when it never does.
    Jellyfish* NextJellyfish(const Jellyfish& from, Vec2 direction) const;

protected:
    void Init() override;
    void MoveSelection(Vec3 direction) override;
    void OnSelectStateUse() override;
    void OnTakeActionStateMove(Vec2 movement) override;
    void OnTakeActionStateUse() override { Drop(selectedSlot()); }
    void OnTakeActionStateBack() override { Drop(nullptr); }

private:
    void OnStartLevel(JellyfishLevel& level);
    void OnCompleteLevel(JellyfishLevel& level);
    void OnInputControlChange(Tarnwick::Settings::InputScheme scheme);
    Jellyfish* NearestInCone(const Jellyfish& from, Vec2 direction, float leastCosine) const;
    void Choose(Jellyfish* jellyfish);
    void Mark(Jellyfish* jellyfish);
    void HighlightSlot(const JellyfishSlot* hovered);
    void Drop(JellyfishSlot* slot);
    void CancelCarry();

    Ref<JellyfishLevel> activeLevel_;
    bool carrying = false;
};

}  // namespace Vesk::MiniGames::Jellyfish
