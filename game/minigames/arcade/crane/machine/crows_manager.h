#pragma once

#include <string>

#include "game/minigames/arcade/crane/forward.h"
#include "platform/physics/contact.h"

namespace Vesk::MiniGames::RopeMagnet {

/// The crows on the machine. They fly up when something comes into their trigger or a tap lands on them, and settle a
/// while after.
class CrowsManager : public Component, public ContactListener {
public:
    enum class State { up, down, idle, inMiddleOfCut, inTransitionUp, inTransitionDown };

    static void Describe(Type<CrowsManager>& type);

    Ref<ClipRef> crowsFlimmer;
    std::string crowsUp = "crows_machine_up";
    std::string crowsDown = "crows_machine_down";
    std::string crowsIdle = "crows_machine_idle";
    Ref<SoundEmitter> onCrowUp;
    Ref<SoundEmitter> onCrowDown;
    Ref<CartMovement> cartMovement;
    Ref<Camera> camera;  ///< What shows them, for a tap on them.

    State state = State::idle;
    bool isInMiddleOfCut = false;  ///< The running machine keeps them in the air.
    Time::Moment lastEnter;

    void CallUp() { Start(FlyUp()); }
    void CallDown() { Start(FlyDown()); }
    void CallUpFromCut();
    void CallDownFromCut();
    void finishingSequence() { Start(Settle()); }
    void StartMachineSequence();

    void OnOverlapStay(const Contact& contact) override;

    /// Whether the pointer went down on their picture this frame: such a tap is theirs, not the crane's.
    bool Tapped() const;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Routine FlyUp();
    Routine FlyDown();
    Routine Settle();
};

}  // namespace Vesk::MiniGames::RopeMagnet
