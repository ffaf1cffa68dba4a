#pragma once

#include <string>
#include <vector>

#include "framework/core/mini_game.h"
#include "framework/ui/cursor/cursorable.h"
#include "game/minigames/logic/pizza_order/pizza_button.h"

namespace Vesk::MiniGames::OrderPizza {

/// The player orders a pizza over the phone, one topping at a time, while the level's timeline acts the call. A full
/// order reports 0 when it is the solution, else 1. The call's segments must keep the hosting state active.
class OrderPizzaMinigame : public Tarnwick::Components::MiniGame, public Tarnwick::HUD::ICursorable {
public:
    using PizzaTopping = OrderPizza::PizzaTopping;

    static void Describe(Type<OrderPizzaMinigame>& type);

    std::vector<PizzaTopping> solution;
    std::vector<Ref<PizzaButton>> buttons;
    std::vector<Ref<PizzaButton>> icons;
    Ref<Tarnwick::Timeline::TimelineController> timelineController;
    Ref<Camera> cam;
    Ref<Node> canOrder;                         ///< the scene keeps it active while the cook is listening
    std::string seq_template = "call_choose%";  ///< % is the number of picks
    std::string seq_start = "call_in";

    std::vector<PizzaTopping> selection;
    bool activeControls = false;  ///< the pad's selection may move
    bool hover = false;

    /// The game comes on only once the cook has answered.
    void StartGame() override;
    void CloseGame() override;
    void ResetGame() override;
    void Click(PizzaButton& button);

    Tarnwick::Controls::ActionCommand getCursorCommand() const override;
    const std::string& name() const override { return Component::name(); }
    int cursorPriority() const override { return 0; }

protected:
    void OnFrame() override;

private:
    Routine Ring();
    void Report(int outcome);
    void ReadPointer();

    RoutineHandle ringing;
};

/// Marks the node that holds the order's pictures.
class OrderPizzaView : public Component {};

}  // namespace Vesk::MiniGames::OrderPizza
