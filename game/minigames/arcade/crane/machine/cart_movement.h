#pragma once

#include <string_view>

#include "game/minigames/arcade/crane/forward.h"

namespace Vesk::MiniGames::RopeMagnet {

/// The cart, and the machine that it feeds: a load pays one chip, and one more for each chip in it.
class CartMovement : public Component {
public:
    static void Describe(Type<CartMovement>& type);

    Ref<RopeMagnetMiniGame> ropeMagnetMiniGame;
    Ref<Scale> scale;
    Ref<TrackChecker> trackChecker;
    Ref<CrowsManager> crowsManager;
    float speed = 0;
    /// Only their x counts.
    Ref<Node> targetPositionInMachine;
    Ref<Node> targetPositionOutMachine;

    Ref<ClipRef> machineTopFlimmer;
    Ref<ClipRef> machineBackFlimmer;
    Ref<ClipRef> crowsMachineFlimmer;

    Ref<Node> coin;  ///< the template of a chip
    Ref<Node> coinHole;
    Vec3 coinVelocity;
    float offsetX = 0;  ///< the spread of that velocity
    float offsetY = 0;
    Vec3 coinAngularVelocity;

    Ref<SoundEmitter> onStartMoving;
    Ref<SoundEmitter> onMachineActive;
    Ref<SoundEmitter> onCoinDrop;
    Ref<SoundEmitter> cartGoOut;

    Event<> startMachineSequence;
    Event<> finishMachineSequence;

    Ref<Body> rb;
    Vec3 cartOriginalsSpot;
    Ref<Node> target;  ///< the obstacle that it last ran into
    ObjectList chips;  ///< those paid out

    void TheWeightIsRight();
    void StartMachineSequence();
    void GiveChip();
    void OnRestart();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Deliver();
    Routine WaitForCrows();
    Routine PayOut();
    Routine DriveTo(float x);
    /// Ends with the crane parked, until the game is restarted.
    Routine RunIntoObstacle();
    /// Freezes what lies loose on the scale, takes its weight off, and lists it.
    ObjectList SecureLoad();
    void PlayMachine(std::string_view sequence, bool loop);
};

}  // namespace Vesk::MiniGames::RopeMagnet
