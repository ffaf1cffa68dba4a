/*
 * Runs one drive until the car is home, crashes or the player goes back. Drive has the controller
 * move the car at once and then lets the television show it; gameOn stays false until that routine
 * calls back. Presses made in between go into a queue, which Arrived works off one move at a time.
 * A move that brings the car home leads to End, a crash to ResetGame and a new drive.
 */
#include "game/minigames/logic/remote_car/driver_mini_game.h"

#include "framework/core/reference_helper.h"
#include "framework/ui/hud/buttons/custom_hud_button.h"
#include "framework/ui/hud/hud.h"
#include "game/minigames/logic/remote_car/driver_render.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::DriverMap {

namespace {
constexpr int kBackButtonIndex = 0;
}

PLATFORM_TYPE(DriverMiniGame, Tarnwick::Components::MiniGame);

void DriverMiniGame::Describe(Type<DriverMiniGame>& type) {
    type.Field("driverRender", &DriverMiniGame::driverRender)
        .Field("backButton", &DriverMiniGame::backButton)
        .Field("onTheWay", &DriverMiniGame::onTheWay)
        .Operation("DriveLeft", &DriverMiniGame::DriveLeft)
        .Operation("DriveRight", &DriverMiniGame::DriveRight)
        .Operation("DriveForward", &DriverMiniGame::DriveForward);
}

void DriverMiniGame::StartGame() {
    auto* hud = Tarnwick::Components::ReferenceHelper::currentHud();
    if (!backButton && hud) backButton = &hud->GetCustomButton(kBackButtonIndex);
    // A move still being shown is stopped before the state is cleared, so its callback cannot
    // reach into the new drive.
    move.Stop();
    waiting.clear();
    lastMove = false;
    ShowOnTheWay(false);
    MiniGame::StartGame();
    controller.NewGame();
    driverRender->StartClip();
    if (backButton) backButton->SetProperties(Tarnwick::Controls::ActionCommand::BACK, Tarnwick::HUD::ButtonType::Back);
    ShowBackButton(true);
}

void DriverMiniGame::ResetGame() {
    MiniGame::ResetGame();
    StartGame();
}

void DriverMiniGame::CloseGame() {
    move.Stop();  // or its end would wake the closed game
    waiting.clear();
    ShowOnTheWay(false);
    ShowBackButton(false);
    MiniGame::CloseGame();
}

void DriverMiniGame::OnBackClick() {
    End(kBack);
}

void DriverMiniGame::OnCustomClick(int index) {
    if (index == kBackButtonIndex) OnBackClick();
}

void DriverMiniGame::Drive(Steer steer) {
    if (!gameOn) {
        // A child presses the next way while the car is still going: it is driven as soon as the car gets there.
        if (move.running() && !lastMove && waiting.size() < kMaxWaiting) waiting.push_back(steer);
        return;
    }
    ShowBackButton(false);
    // Read before the controller drives, which replaces the branch that env() looks at.
    const Environment from = env();
    controller.Drive(steer);
    gameOn = false;
    lastMove = controller.win() || controller.lose();
    ShowOnTheWay(!lastMove);

    if (lastMove) {
        waiting.clear();
        // No scenery loop follows the last move to set the light, so it is put out here.
        SetPadLight(std::nullopt);
    }
    if (controller.win()) {
        move = Start(driverRender->WinDo(steer, from, [this] { End(kHome); }));
    } else if (controller.lose()) {
        move = Start(driverRender->LoseDo(steer, from, [this] { ResetGame(); }));
    } else {
        move = Start(driverRender->DoSteer(steer, from, env(), [this] { Arrived(); }));
    }
}

void DriverMiniGame::Arrived() {
    // Must come before Drive, which would otherwise take the queued steer for a press made on the
    // way. With Left and Right waiting, Left is driven now and Right stays queued until the next
    // arrival.
    gameOn = true;
    ShowOnTheWay(false);
    if (waiting.empty()) return;
    const Steer next = waiting.front();
    waiting.pop_front();
    Drive(next);
}

void DriverMiniGame::ShowOnTheWay(bool show) {
    if (onTheWay) onTheWay->SetActive(show);
}

void DriverMiniGame::End(int outcome) {
    // Closed first, so that a listener which starts the game again does not have it closed
    // afterwards.
    CloseGame();
    onGameOver(outcome);
}

void DriverMiniGame::ShowBackButton(bool show) {
    if (backButton) backButton->SetShow(show, false);
}

}  // namespace Vesk::MiniGames::DriverMap
