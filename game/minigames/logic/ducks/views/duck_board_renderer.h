#pragma once

#include <vector>

#include "framework/ui/cursor/cursorable.h"
#include "game/minigames/logic/ducks/model/duck.h"

namespace Vesk::MiniGames::Ducks {

class DuckEnergyEffect;
class DuckRenderer;
class GoalFlagRenderer;

/// The root of the views. It reads the pointer, keeps one duck selected, and passes every request on to the game.
/// It does not ask whether the game is on, so a scene deactivates it along with its picture.
class DuckBoardRenderer : public Component, public Tarnwick::HUD::ICursorable {
public:
    /// Only the first two are used.
    PLATFORM_MEMBER_ENUM(State, Init, Idle, Animating, Win, Lose);

    static void Describe(Type<DuckBoardRenderer>& type);

    Ref<DuckEnergyEffect> energyEffect;
    Ref<Camera> cam;
    /// By lane: lit when the flag is home and the win still waits for that lane's duck.
    std::vector<Ref<Node>> homes;

    std::vector<Ref<DuckRenderer>> ducks;  ///< by lane
    Ref<GoalFlagRenderer> goalFlag;
    Event<Duck&, ActionType> onDuckAction;
    State state = State::Init;
    bool hover = false;

    bool noAnimations() const;
    bool isActiveControls() const { return state == State::Idle && noAnimations(); }
    DuckRenderer* GetDuckRenderer(const Duck& duck) const;
    DuckRenderer* selectedDuck() const;

    /// Answers the energy button. The selected duck's arrows bob where it can share; where it cannot, a neighbour
    /// beside it whose tank is full says no over its number, or else the duck itself, empty or with no one beside it,
    /// does.
    void ShowPasses();

    /// The duck's home lights up, bobs and says no: the race is not won while it is out. It stays lit until a duck is
    /// sent on, or the game starts again.
    void CallHome(const Duck& duck);

    void StartGame();
    void Restart() { StartGame(); }
    void OnDuckAction(Duck& duck, ActionType action);

    Tarnwick::Controls::ActionCommand getCursorCommand() const override;
    const std::string& name() const override { return Component::name(); }
    int cursorPriority() const override { return 0; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void HideCalls();
};

}  // namespace Vesk::MiniGames::Ducks
