/*
 * Moves the mixing camera between the shots that a board's pieces ask for. A request reaches
 * `GoToCamera`, which notes the wanted shot and starts `Blend` to shift the weights over time,
 * while enabling and restarting jump straight to the full frame. A blend aims at
 * `selectedCameraType` as it stands in each frame, and `serial` lets the newest blend end the
 * others.
 */
#include "game/boardgame/scene/game_board_camera_director.h"

#include <algorithm>

#include "game/boardgame/scene/game_board.h"
#include "platform/cameras/mixing_camera.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {
namespace {

/// As long as the pawn pauses round a pickup, so that the camera is still again when the player chooses.
constexpr double kBlendSeconds = 0.5;

}  // namespace

PLATFORM_TYPE(GameBoardCameraDirector, Component);

void GameBoardCameraDirector::Describe(Type<GameBoardCameraDirector>& type) {
    type.Field("gameBoard", &GameBoardCameraDirector::gameBoard)
        .Field("mixingCamera", &GameBoardCameraDirector::mixingCamera)
        .Field("zoomTarget", &GameBoardCameraDirector::zoomTarget)
        .Field("followTargetGroup", &GameBoardCameraDirector::followTargetGroup)
        .Operation("SetCameraImmediate", &GameBoardCameraDirector::SetCameraImmediate);
}

void GameBoardCameraDirector::OnEnable() {
    SetCameraImmediate(CameraType::FullFrame);
    if (!gameBoard) return;
    gameBoard->onRestart.AddOnce(this, &GameBoardCameraDirector::OnRestart);
    gameBoard->onRequestCameraShot.AddOnce(this, &GameBoardCameraDirector::GoToCamera);
}

void GameBoardCameraDirector::OnDisable() {
    if (gameBoard) gameBoard->onRequestCameraShot.Remove(this, &GameBoardCameraDirector::GoToCamera);
}

void GameBoardCameraDirector::SetCameraImmediate(CameraType cameraType) {
    // A running blend picks up this choice and keeps the weights set below: `max(1, share)` stays
    // 1 and `min(0, 1 - share)` stays 0.
    selectedCameraType = cameraType;
    for (const CameraType shot : EnumValues<CameraType>()) {
        mixingCamera->SetWeight(static_cast<int>(shot), shot == cameraType ? 1 : 0);
    }
}

void GameBoardCameraDirector::GoToCamera(CellDescriptor*, CameraType cameraType) {
    if (cameraType == selectedCameraType) return;
    selectedCameraType = cameraType;
    Start(Blend());
}

Routine GameBoardCameraDirector::Blend() {
    co_await Until([this] { return gameBoard->timeSinceLevelStart() >= zoomOutOnStartSeconds(); });
    const int blend = ++serial;
    const double start = Time::now();
    while (blend == serial) {
        const auto fraction = static_cast<float>((Time::now() - start) / kBlendSeconds);
        const float share = SmoothStep(0, 1, Clamp01(fraction));
        for (const CameraType shot : EnumValues<CameraType>()) {
            const int index = static_cast<int>(shot);
            const float weight = mixingCamera->GetWeight(index);
            // The chosen weight never falls and the others never rise, so a blend begun halfway
            // through another does not jump. After 0.25 s the share is 0.5: the chosen shot has at
            // least 0.5 and the others at most 0.5.
            mixingCamera->SetWeight(index,
                                    shot == selectedCameraType ? std::max(weight, share) : std::min(weight, 1 - share));
        }
        // Tested after the weights are written, so that the last pass leaves exactly 1 and 0.
        if (fraction > 1) break;
        co_await NextFrame();
    }
}

}  // namespace Vesk::MiniGames::GraphGame
