#pragma once

#include <string>
#include <vector>

#include "framework/core/mini_game.h"
#include "framework/ui/cursor/cursorable.h"
#include "game/minigames/logic/animal_calls/animal.h"

namespace Vesk::MiniGames::AnimalCalls {

class AnimalButton;
class AnimalCallsGamepadControls;
class AnimalIcon;

/// How the boy imitates one animal.
struct AnimalEntry {
    static void Describe(Type<AnimalEntry>& type);

    Animal animal = Animal::none;
    std::string sequence;
    Ref<SoundEmitter> audioEvent;
};

/// The boy imitates each animal that the player picks, in turn: a pick made while he is still calling takes its place
/// in the row and waits for him. A full row of calls reports 0 when it is the solution; else the calls that were wrong
/// shake for a moment, and it reports 1. The scene opens the picks by calling `CanOrder` after every start.
class AnimalCallsMinigame : public Tarnwick::Components::MiniGame, public Tarnwick::HUD::ICursorable {
public:
    using Animal = AnimalCalls::Animal;

    static void Describe(Type<AnimalCallsMinigame>& type);

    std::vector<Animal> solution;
    std::vector<Ref<AnimalButton>> buttons;
    std::vector<Ref<AnimalIcon>> icons;  ///< at least as many as the solution is long
    Ref<Tarnwick::ClipRefs::ClipRef> boyClip;
    Ref<AnimalCallsGamepadControls> gamepadControls;
    Ref<SoundEmitter> wrongAudio;
    Ref<SoundEmitter> correctAudio;
    std::vector<AnimalEntry> animals;
    Ref<Camera> cam;
    Ref<Node> canOrder;  ///< active while a pick would be taken
    std::string seq_idle = "cloud_idle";

    /// The row picked so far, and of it what the boy has called.
    std::vector<Animal> picks;
    std::vector<Animal> selection;
    bool activeControls = false;  ///< the pad's selection may move
    bool hover = false;

    void StartGame() override;
    void ResetGame() override;
    void CanOrder();
    void ResumeOrder();
    void Click(AnimalButton& button);
    void Win() { onGameOver(0); }
    void Lose() { onGameOver(1); }

    Tarnwick::Controls::ActionCommand getCursorCommand() const override;
    const std::string& name() const override { return Component::name(); }
    int cursorPriority() const override { return 0; }

protected:
    void OnFrame() override;

private:
    bool takesPicks() const { return gameOn && canOrder->activeInHierarchy(); }
    /// Calls each pick not yet called, and judges a full row.
    Routine Imitate();
    Routine Judge();
    void HideAll();

    RoutineHandle imitation;
};

}  // namespace Vesk::MiniGames::AnimalCalls
