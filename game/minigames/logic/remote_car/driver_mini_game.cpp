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
        .Operation("DriveLeft", &DriverMiniGame::DriveLeft)
        .Operation("DriveRight", &DriverMiniGame::DriveRight)
        .Operation("DriveForward", &DriverMiniGame::DriveForward);
}

void DriverMiniGame::StartGame() {
    auto* hud = Tarnwick::Components::ReferenceHelper::currentHud();
    if (!backButton && hud) backButton = &hud->GetCustomButton(kBackButtonIndex);
    move.Stop();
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
    if (!gameOn) return;
    ShowBackButton(false);
    const Environment from = env();
    controller.Drive(steer);
    gameOn = false;

    if (controller.win() || controller.lose()) SetPadLight(std::nullopt);
    if (controller.win()) {
        move = Start(driverRender->WinDo(steer, from, [this] { End(kHome); }));
    } else if (controller.lose()) {
        move = Start(driverRender->LoseDo(steer, from, [this] { ResetGame(); }));
    } else {
        move = Start(driverRender->DoSteer(steer, from, env(), [this] { gameOn = true; }));
    }
}

void DriverMiniGame::End(int outcome) {
    CloseGame();
    onGameOver(outcome);
}

void DriverMiniGame::ShowBackButton(bool show) {
    if (backButton) backButton->SetShow(show, false);
}

}  // namespace Vesk::MiniGames::DriverMap
