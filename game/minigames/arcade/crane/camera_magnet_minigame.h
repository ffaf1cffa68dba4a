#pragma once

#include "game/minigames/arcade/crane/forward.h"
#include "platform/math/curve.h"

namespace Vesk::MiniGames::RopeMagnet {

/// Draws the crane's camera back to watch a delivery, and returns it to the magnet afterwards.
class CameraMagnetMinigame : public Component {
public:
    static void Describe(Type<CameraMagnetMinigame>& type);

    Ref<CartMovement> cart;
    Ref<RopeMagnetMiniGame> ropeMagnetMiniGame;
    /// A stand-in that glides to `target`, and that the camera follows from the first delivery on.
    Ref<Node> followObject;
    float zoomOutOrthographicSize = 16;
    float zoomInOrthographicSize = 11.6f;
    /// A phone takes these sizes for 16:9 instead, times the curve at its own aspect.
    float zoomOutOrthographicSize16 = 16;
    float zoomInOrthographicSize16 = 11.6f;
    Curve zoomSizeMulty = Curve::Constant(1);

    Ref<VirtualCamera> myCamera;
    Ref<Node> target;
    Ref<Node> magnet;
    bool gameIsOn = false;

    void StartMachineSequence();
    void FinishMachineSequence();
    void OnStart() { Start(FindMagnetSoon()); }
    void OnGameOver(int) { setEnabled(false); }

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void AimAtMagnet();
    Routine FindMagnetSoon();
    /// `direction` is 1 to widen the view and -1 to narrow it.
    Routine Zoom(float size, float direction);
};

}  // namespace Vesk::MiniGames::RopeMagnet
