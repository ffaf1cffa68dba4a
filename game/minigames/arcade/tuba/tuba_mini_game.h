#pragma once

#include <array>

#include "framework/core/declarations.h"
#include "framework/core/mini_game.h"

namespace Vesk::MiniGames::Tuba {

class TubaButton;

/// Three valves that lead water about. A click toggles a valve's flag and plays the segment "old_new" through the
/// interaction "To_new"; what the water does there is up to the scene.
class TubaMiniGame : public Tarnwick::Components::MiniGame {
public:
    using GameEvent = Tarnwick::PnC::GameEvents::GameEvent;

    static constexpr int kBack = 0;
    static constexpr int kPipeExploded = 1;
    static constexpr int kBucketFull = 2;

    static void Describe(Type<TubaMiniGame>& type);

    Ref<Tarnwick::PnC::States::StateMachine> stateMachine;
    /// On while that valve is open.
    Ref<GameEvent> left;
    Ref<GameEvent> center;
    Ref<GameEvent> right;
    Ref<Node> canvasGO;
    std::vector<Ref<TubaButton>> buttons;
    /// Each must be on when the game starts; it is its clearing that ends the game.
    Ref<GameEvent> pipeFullEvent;
    Ref<GameEvent> bucketRightEvent;

    /// The valves from left to right, as "101".
    std::string stateString() const;

    void StartGame() override;
    void CloseGame() override;
    void OnBackClick() override;
    void OnButtonClick(int id);
    void UpdateButtons();
    void PipeExploded(GameEvent* flag);
    void OnBucketFull(GameEvent* flag);

protected:
    void OnCreate() override;

private:
    using Handler = void (TubaMiniGame::*)(GameEvent*);

    std::array<GameEvent*, 3> valves() const;
    void Watch(GameEvent& ending, Handler handler);
    void ShowChange(const std::string& from, const std::string& to);
    Routine End(Ref<GameEvent> ending, Handler handler, int outcome);
};

}  // namespace Vesk::MiniGames::Tuba
