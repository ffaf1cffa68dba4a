#pragma once

#include "game/boardgame/forward.h"

namespace Platform {
class MixingCamera;
}

namespace Vesk::MiniGames::GraphGame {

/// Blends between a board's three shots as its pieces ask for them.
class GameBoardCameraDirector : public Component {
public:
    /// In the order of the mixing camera's children.
    PLATFORM_MEMBER_ENUM(CameraType, FullFrame, Zoom, Follow);

    static void Describe(Type<GameBoardCameraDirector>& type);

    Ref<GameBoard> gameBoard;
    Ref<MixingCamera> mixingCamera;
    /// What the shots look at; the director itself leaves them alone.
    Ref<Node> zoomTarget;
    Ref<Node> followTargetGroup;
    CameraType selectedCameraType = CameraType::FullFrame;

    /// How long a new game shows the whole board at least.
    virtual float zoomOutOnStartSeconds() const { return 1; }
    virtual void GoToCamera(CellDescriptor* source, CameraType cameraType);
    void SetCameraImmediate(CameraType cameraType);
    void OnRestart() { SetCameraImmediate(CameraType::FullFrame); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Blend();

    int serial = 0;
};

using CameraType = GameBoardCameraDirector::CameraType;

}  // namespace Vesk::MiniGames::GraphGame
