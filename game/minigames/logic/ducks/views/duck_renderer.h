#pragma once

#include <string>
#include <vector>

#include "framework/input/gamepad/selectable.h"
#include "framework/ui/forward.h"
#include "game/minigames/logic/ducks/model/duck.h"
#include "platform/math/curve.h"
#include "platform/math/geometry.h"

namespace Vesk::MiniGames::Ducks {

class DuckEnergyEffect;
class DuckInputButton;

/// Shows one duck with its gas number and its buttons. The model changes at once; the view catches up in routines, and
/// is busy while `animating` is above 0.
class DuckRenderer : public Component, public Tarnwick::Controls::ISelectable {
public:
    /// Goes before a sequence's name while the duck faces right; the wins and the taking of the flag have no such twin.
    static constexpr const char* RIGHT = "right_";

    static void Describe(Type<DuckRenderer>& type);

    Ref<SoundEmitter> forwardAudioEmitter;
    Ref<SoundEmitter> backwardAudioEmitter;
    Ref<SoundEmitter> transferEnergyAudioEmitter;
    Ref<SoundEmitter> takeFlagAudioEmitter;
    Ref<SoundEmitter> selectDuckAudioEmitter;
    Ref<SoundEmitter> winAudioEmitter;
    Ref<SoundEmitter> restartAudioEmitter;
    Ref<Tarnwick::ClipRefs::FlimmerClipRef> clipRef;
    Ref<Label> gasLabel;
    Ref<Duck> duck;
    Ref<Waypoint> currentWaypoint;
    Ref<DuckEnergyEffect> duckEnergyEffect;  ///< has no effect, nor has `cloud`
    Ref<Node> cloud;
    Gradient gasGrad;  ///< the number's colour over a pass; at rest, its first
    Curve moveCurve = Curve::EaseInOut();
    float moveDuration = 1;
    Ref<Node> actionButtonsParent;
    Ref<DuckInputButton> selectButton;

    std::string seqIdle = "idle";
    std::string seqToSleep = "to_sleep";
    std::string seqIdleSleep = "sleep";
    std::string seqGetEnergy = "get_energy";
    std::string seqWakeup = "wakeup";
    std::string seqMoveIn = "move_in";
    std::string seqMove = "move";
    std::string seqMoveOut = "move_out";
    std::string seqTurn = "turn";
    std::string seqMoveoutTakeFlag = "take_flag";
    std::string seqIdleFlag = "idle_flag";
    std::string seqTurnFlag = "turn_flag";
    std::string seqMoveInFlag = "move_in_flag";
    std::string seqMoveFlag = "move_flag";
    std::string seqMoveOutFlag = "move_out_flag";
    std::string seqToSleepFlag = "to_sleep_flag";
    std::string seqSleepFlag = "sleep_flag";
    std::string seqGetEnergyFlag = "get_energy_flag";
    std::string seqWakeupFlag = "wakeup_flag";
    std::string seqWinFlag = "win_flag";
    std::string seqWin = "win";

    Event<Duck&, ActionType> onDuckAction;
    std::vector<Ref<DuckInputButton>> actionButtons;
    int gas = 0;  ///< the number shown
    bool hasFlag = false;
    bool isRight = false;
    bool selected = false;
    int animating = 0;

    std::string idleClip() const;
    std::string toIdleClip() const;
    std::string turnClip() const { return Variant(seqTurn, seqTurnFlag); }
    std::string inMoveClip() const { return Variant(seqMoveIn, seqMoveInFlag); }
    std::string moveClip() const { return Variant(seqMove, seqMoveFlag); }
    std::string outMoveClip() const { return Variant(seqMoveOut, seqMoveOutFlag); }
    std::string getEnergyClip() const { return Variant(seqGetEnergy, seqGetEnergyFlag); }
    std::string winClip() const { return hasFlag ? seqWinFlag : seqWin; }
    std::vector<std::string> GetSequences() const;

    void Restart();
    void ToPlace();

    /// Asks for the action, if the model offers it.
    void DoAction(ActionType action);
    /// True when the ray has pressed one of the buttons.
    bool OnMouseDown(const Ray& ray);
    bool CollidesWithRay(const Ray& ray) const { return ButtonAt(ray) != nullptr; }
    void UpdateActions();
    void HideActions();
    /// The arrows by which the duck can share its gas now bob; false when it can share with neither neighbour.
    bool ShowPasses();

    void Select();
    void Deselect();
    void Select(bool value) override;
    void UpdateSelection() { Select(selected); }
    Node& transform() override { return node(); }
    bool isSelectable() const override { return true; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string Variant(const std::string& plain, const std::string& withFlag) const;
    DuckInputButton* ButtonAt(const Ray& ray) const;
    void OnClickButton(DuckInputButton& button);
    void OnSetWaypoint(Duck& moved);
    void OnGetFlag(Duck& carrier);
    /// The pad's controls show the buttons themselves.
    void UpdatePointerActions();
    void ShowGas(int value, float tint = 0);
    void Loop(const std::string& sequence);

    Routine GotoWaypoint();
    Routine Swim(Vec3 end);
    void Arrive();
    Routine AnimateGas(int endGas);
    Routine GiveGasDo();
    Routine GetGasDo();
    Routine TakeFlagDo();
    Routine ToIdleDo();
    Routine WinDo();
};

}  // namespace Vesk::MiniGames::Ducks
