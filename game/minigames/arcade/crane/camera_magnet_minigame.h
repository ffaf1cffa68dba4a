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
    /// A stand-in that glides to `target`. The camera frames it, not the crane, all through the game: it keeps still
    /// while a finger steers, so that the scrap stays where the finger finds it.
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
    void OnStart();
    void OnGameOver(int) { setEnabled(false); }

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    /// While a finger steers the magnet, the view keeps still, so that what it points at is what is lifted: the camera
    /// glides and zooms back to the crane only between drags.
    bool FingerSteers() const;
    /// Puts the camera onto the stand-in, wherever the game has pointed it.
    void FrameTheStandIn();
    void AimAtMagnet();
    Routine FindMagnetSoon();
    /// `direction` is 1 to widen the view and -1 to narrow it.
    Routine Zoom(float size, float direction);

    bool standInPlaced = false;
};

}  // namespace Vesk::MiniGames::RopeMagnet
