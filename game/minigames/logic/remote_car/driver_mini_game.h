#pragma once

#include <deque>

#include "framework/core/mini_game.h"
#include "game/minigames/logic/remote_car/driver_controller.h"

namespace Tarnwick::HUD {
class CustomHudButton;
}

namespace Vesk::MiniGames::DriverMap {

class DriverRender;

/// Steers the car home by its picture on the television. A crash starts the drive over. `gameOn` is false while a move
/// is being shown; the presses made meanwhile are driven one after another once it ends, and `onTheWay` is shown.
class DriverMiniGame : public Tarnwick::Components::MiniGame {
public:
    static constexpr int kHome = 0;
    static constexpr int kBack = 1;
    /// More presses than this during one move are not kept.
    static constexpr std::size_t kMaxWaiting = 4;

    static void Describe(Type<DriverMiniGame>& type);

    Ref<DriverRender> driverRender;
    /// Shown until the first move. The HUD's first custom button unless set.
    Ref<Tarnwick::HUD::CustomHudButton> backButton;
    /// Active while the car is on its way; may be left out.
    Ref<Platform::Node> onTheWay;

    DriverController controller;

    /// -1 before the first start.
    int nodeId() const { return controller.driver ? controller.driver->node->id : -1; }
    Environment env() const { return controller.driver ? controller.driver->branch->environment : Environment::None; }
    Direction direction() const { return controller.driver ? controller.driver->direction : Direction::East; }
    bool isMoving() const { return move.running(); }
    std::size_t waitingSteers() const { return waiting.size(); }

    bool resetOnClose() const override { return false; }
    void StartGame() override;
    void ResetGame() override;
    void CloseGame() override;
    void OnBackClick() override;
    void OnCustomClick(int index) override;

    void Drive(Steer steer);
    void DriveLeft() { Drive(Steer::Left); }
    void DriveRight() { Drive(Steer::Right); }
    void DriveForward() { Drive(Steer::Forward); }

private:
    void End(int outcome);
    void ShowBackButton(bool show);
    void Arrived();
    void ShowOnTheWay(bool show);

    RoutineHandle move;
    /// The last move ends the drive: nothing may follow it.
    bool lastMove = false;
    std::deque<Steer> waiting;
};

}  // namespace Vesk::MiniGames::DriverMap
