/*
 * Turns the duck model's events into clips, movement, sounds and a counting gas number, and turns
 * button presses into `onDuckAction` requests. The model has already changed when an event
 * arrives, so the routines work from what the view last showed (`gas`, `currentWaypoint`,
 * `isRight`) towards the model's new state. Routines may overlap; those that keep the buttons away
 * raise `animating` and lower it by the same amount. Buttons come back through `UpdateActions`, so
 * a routine must lower its count before it asks for them.
 */
#include "game/minigames/logic/ducks/views/duck_renderer.h"

#include <cmath>
#include <numbers>

#include "framework/core/utils/duration.h"
#include "framework/input/controls_settings.h"
#include "framework/presentation/clips/flimmer_clip_ref.h"
#include "game/minigames/logic/ducks/model/waypoint.h"
#include "game/minigames/logic/ducks/views/duck_energy_effect.h"
#include "game/minigames/logic/ducks/views/duck_input_button.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"
#include "platform/tween/tween.h"
#include "platform/ui/label.h"

namespace Vesk::MiniGames::Ducks {

using Tarnwick::ClipRefs::WrapMode;
using Tarnwick::Controls::ControlsSettings;
using Tarnwick::Utils::Duration;

namespace {

constexpr int kOrdersPerLane = 5;
constexpr float kBrakeAt = 0.7f;  // of a move's time
constexpr float kCountSeconds = 1;
constexpr float kSparkSeconds = 0.2f;
constexpr float kCheerSeconds = 1;
constexpr float kCheerSecondsPerLane = 0.1f;
constexpr float kBobSeconds = 1.2f;
constexpr float kBobs = 3;
constexpr float kBobGrowth = 0.35f;

// A call while the sound is still running is dropped, not queued.
void PlayUnlessPlaying(SoundEmitter& emitter) {
    if (!emitter.isPlaying()) emitter.Play();
}

// Rounds to the nearest whole number: from 4 to 3, a fraction of 0.25 gives 3.75 and shows 4,
// while 0.75 gives 3.25 and shows 3.
int Between(int from, int to, float fraction) {
    return RoundToInt(Lerp(static_cast<float>(from), static_cast<float>(to), fraction));
}

}  // namespace

PLATFORM_TYPE(DuckRenderer, Component);

void DuckRenderer::Describe(Type<DuckRenderer>& type) {
    type.Field("forwardAudioEmitter", &DuckRenderer::forwardAudioEmitter)
        .Field("backwardAudioEmitter", &DuckRenderer::backwardAudioEmitter)
        .Field("transferEnergyAudioEmitter", &DuckRenderer::transferEnergyAudioEmitter)
        .Field("takeFlagAudioEmitter", &DuckRenderer::takeFlagAudioEmitter)
        .Field("selectDuckAudioEmitter", &DuckRenderer::selectDuckAudioEmitter)
        .Field("winAudioEmitter", &DuckRenderer::winAudioEmitter)
        .Field("restartAudioEmitter", &DuckRenderer::restartAudioEmitter)
        .Field("clipRef", &DuckRenderer::clipRef)
        .Field("gasLabel", &DuckRenderer::gasLabel)
        .Field("duck", &DuckRenderer::duck)
        .Field("currentWaypoint", &DuckRenderer::currentWaypoint)
        .Field("duckEnergyEffect", &DuckRenderer::duckEnergyEffect)
        .Field("cloud", &DuckRenderer::cloud)
        .Field("gasGrad", &DuckRenderer::gasGrad)
        .Field("moveCurve", &DuckRenderer::moveCurve)
        .Field("moveDuration", &DuckRenderer::moveDuration)
        .Field("actionButtonsParent", &DuckRenderer::actionButtonsParent)
        .Field("selectButton", &DuckRenderer::selectButton)
        .Field("seqIdle", &DuckRenderer::seqIdle)
        .Field("seqToSleep", &DuckRenderer::seqToSleep)
        .Field("seqIdleSleep", &DuckRenderer::seqIdleSleep)
        .Field("seqGetEnergy", &DuckRenderer::seqGetEnergy)
        .Field("seqWakeup", &DuckRenderer::seqWakeup)
        .Field("seqMoveIn", &DuckRenderer::seqMoveIn)
        .Field("seqMove", &DuckRenderer::seqMove)
        .Field("seqMoveOut", &DuckRenderer::seqMoveOut)
        .Field("seqTurn", &DuckRenderer::seqTurn)
        .Field("seqMoveoutTakeFlag", &DuckRenderer::seqMoveoutTakeFlag)
        .Field("seqIdleFlag", &DuckRenderer::seqIdleFlag)
        .Field("seqTurnFlag", &DuckRenderer::seqTurnFlag)
        .Field("seqMoveInFlag", &DuckRenderer::seqMoveInFlag)
        .Field("seqMoveFlag", &DuckRenderer::seqMoveFlag)
        .Field("seqMoveOutFlag", &DuckRenderer::seqMoveOutFlag)
        .Field("seqToSleepFlag", &DuckRenderer::seqToSleepFlag)
        .Field("seqSleepFlag", &DuckRenderer::seqSleepFlag)
        .Field("seqGetEnergyFlag", &DuckRenderer::seqGetEnergyFlag)
        .Field("seqWakeupFlag", &DuckRenderer::seqWakeupFlag)
        .Field("seqWinFlag", &DuckRenderer::seqWinFlag)
        .Field("seqWin", &DuckRenderer::seqWin)
        .Operation("ToPlace", &DuckRenderer::ToPlace);
}

// Life

void DuckRenderer::OnCreate() {
    // `activeButton` starts false, so without this call no ray could hit the select button.
    selectButton->Show();
    // Lanes lie five layers apart, so lane 2 draws at layer 10 and lane 3 at 15.
    clipRef->SetLayer(kOrdersPerLane * currentWaypoint->y());
}

void DuckRenderer::OnEnable() {
    // Inactive nodes are searched too, or a button that is switched off at this moment would get
    // no listener.
    const auto buttons = actionButtonsParent->FindAllBelow<DuckInputButton>(Search::IncludeInactive);
    actionButtons.assign(buttons.begin(), buttons.end());
    for (const auto& button : actionButtons) button->onClick.AddOnce(this, &DuckRenderer::OnClickButton);
    selectButton->onClick.AddOnce(this, &DuckRenderer::OnClickButton);

    duck->onGetFlag.Add(this, &DuckRenderer::OnGetFlag);
    duck->onSetWaypoint.Add(this, &DuckRenderer::OnSetWaypoint);
    // The lambdas are registered under `this` like the methods, which lets `OnDisable` drop them
    // with `RemoveAll(this)`.
    duck->onGiveGas.Add(this, [this](Duck&, Duck&) { Start(GiveGasDo()); });
    duck->onGetGas.Add(this, [this](Duck&, Duck&) { Start(GetGasDo()); });
    duck->onWin.Add(this, [this](Duck&) { Start(WinDo()); });
}

// Mirrors `OnEnable`. The tests allow for buttons or a duck that no longer exist, and without a
// duck there is nothing more to unsubscribe.
void DuckRenderer::OnDisable() {
    for (const auto& button : actionButtons) {
        if (button) button->onClick.RemoveAll(this);
    }
    if (selectButton) selectButton->onClick.RemoveAll(this);
    if (!duck) return;
    duck->onGetFlag.RemoveAll(this);
    duck->onSetWaypoint.RemoveAll(this);
    duck->onGiveGas.RemoveAll(this);
    duck->onGetGas.RemoveAll(this);
    duck->onWin.RemoveAll(this);
}

// Returns the view to the duck's original waypoint and initial gas in one step, without animation.
void DuckRenderer::Restart() {
    PlayUnlessPlaying(*restartAudioEmitter);
    StopAllRoutines();
    // A stopped routine never reaches its own decrement, so the count must be cleared by hand or
    // the buttons would stay hidden. This has to follow `StopAllRoutines`.
    animating = 0;
    currentWaypoint = duck->originalWaypoint;
    node().setPosition(currentWaypoint->node().position());
    ShowGas(duck->initialGas);
    hasFlag = false;
    isRight = false;
    // The clip name depends on `hasFlag` and `isRight`, so both are reset before this.
    Loop(idleClip());
    UpdateActions();
    UpdateSelection();
    UpdatePointerActions();
}

void DuckRenderer::ToPlace() {
    node().setPosition(duck->waypoint().node().position());
}

// Looks

std::string DuckRenderer::Variant(const std::string& plain, const std::string& withFlag) const {
    // A right-facing duck with the flag turns "move" into "right_move_flag"; facing left without
    // it, the name stays "move".
    return (isRight ? RIGHT : "") + (hasFlag ? withFlag : plain);
}

std::string DuckRenderer::idleClip() const {
    return selected ? Variant(seqIdle, seqIdleFlag) : Variant(seqIdleSleep, seqSleepFlag);
}

// The transition into the state that `idleClip` loops: a selected duck wakes up, others fall
// asleep. `selected` must hold its new value before this is called.
std::string DuckRenderer::toIdleClip() const {
    return selected ? Variant(seqWakeup, seqWakeupFlag) : Variant(seqToSleep, seqToSleepFlag);
}

std::vector<std::string> DuckRenderer::GetSequences() const {
    return clipRef->SequenceNames();
}

void DuckRenderer::Loop(const std::string& sequence) {
    clipRef->SetSequence(sequence, true, WrapMode::Loop);
}

// Keeps `gas` equal to the number on the label, so that the next count starts from what the player
// sees. Callers that pass no tint get the gradient's colour at 0.
void DuckRenderer::ShowGas(int value, float tint) {
    gas = value;
    gasLabel->text = std::to_string(gas);
    gasLabel->color = gasGrad.Evaluate(tint);
}

// Buttons and selection

DuckInputButton* DuckRenderer::ButtonAt(const Ray& ray) const {
    // The select button is tested first and so wins where it overlaps an action button.
    if (selectButton->CollidesWithRay(ray)) return selectButton;
    for (const auto& button : actionButtons) {
        if (button->CollidesWithRay(ray)) return button;
    }
    return nullptr;
}

bool DuckRenderer::OnMouseDown(const Ray& ray) {
    DuckInputButton* button = ButtonAt(ray);
    if (button) button->TriggerClick();
    return button != nullptr;
}

void DuckRenderer::OnClickButton(DuckInputButton& button) {
    DoAction(button.actionType);
}

void DuckRenderer::DoAction(ActionType action) {
    // The offer is checked before the request because handling the request may change what the
    // duck offers. Only moves sound here; a pass and the taking of the flag sound in `GiveGasDo`
    // and `TakeFlagDo`.
    if (!duck->Offers(action)) return;
    onDuckAction(*duck, action);
    if (action == ActionType::Forward) PlayUnlessPlaying(*forwardAudioEmitter);
    if (action == ActionType::Back) PlayUnlessPlaying(*backwardAudioEmitter);
}

void DuckRenderer::UpdateActions() {
    for (const auto& button : actionButtons) {
        // A button shows only when no counted routine is running, the duck is selected and the
        // model offers the action; failing one of these hides it.
        animating == 0 && selected && duck->Offers(button->actionType) ? button->Show() : button->Hide();
    }
}

void DuckRenderer::UpdatePointerActions() {
    // Under other control schemes this neither shows nor hides anything, which is why routines
    // that need the buttons gone call `HideActions` outright.
    if (ControlsSettings::isTouchMouse()) UpdateActions();
}

void DuckRenderer::HideActions() {
    for (const auto& button : actionButtons) button->Hide();
}

bool DuckRenderer::ShowPasses() {
    bool shares = false;
    for (const auto& button : actionButtons) {
        const ActionType action = button->actionType;
        if ((action != ActionType::PassUp && action != ActionType::PassDown) || !duck->Offers(action)) continue;
        shares = true;
        Tween::Run(button->node(), kBobSeconds, [arrow = Ref(&button->node())](float t) {
            // Three arcs that fade out: at t = 1/6 the sine is 1 and bob is 5/6, a scale of about
            // 1.29; at t = 1/2 it is 1.175. At t = 1 bob is 0, so the arrow ends at its normal
            // size.
            const float bob = std::abs(std::sin(t * kBobs * std::numbers::pi_v<float>)) * (1 - t);
            // The tween holds its own reference and tests it, as the arrow may disappear before
            // the tween ends.
            if (arrow) arrow->setLocalScale(Vec3(1 + kBobGrowth * bob));
        }).With(Ease::Linear);
    }
    return shares;
}

void DuckRenderer::Select() {
    if (selected) return;
    // Stopping first makes the sound start over when ducks are selected in quick succession,
    // unlike `PlayUnlessPlaying`.
    selectDuckAudioEmitter->Stop();
    selectDuckAudioEmitter->Play();
    selected = true;
    UpdatePointerActions();
    Start(ToIdleDo());
}

void DuckRenderer::Deselect() {
    if (!selected) return;
    selected = false;
    UpdatePointerActions();
    Start(ToIdleDo());
}

void DuckRenderer::Select(bool value) {
    if (value) return Select();
    // `Deselect` returns early for a duck that is not selected, so the buttons are hidden
    // separately, whatever the control scheme.
    Deselect();
    HideActions();
}

Routine DuckRenderer::ToIdleDo() {
    ++animating;
    co_await clipRef->PlaySeqDo(toIdleClip());
    // The idle clip is chosen after the wait, so a selection that changed during the transition is
    // reflected in the loop.
    Loop(idleClip());
    --animating;
    co_await NextFrame();
    UpdatePointerActions();
}

// Moving

void DuckRenderer::OnSetWaypoint(Duck& moved) {
    // `currentWaypoint` changes only when a swim is over or on `Restart`, so a notice that names
    // the place where the view already rests starts nothing.
    if (&moved.waypoint() != currentWaypoint) Start(GotoWaypoint());
}

Routine DuckRenderer::GotoWaypoint() {
    ++animating;
    HideActions();
    const Vec3 end = duck->waypoint().node().position();
    const bool goalIsRight = node().position().x < end.x;
    // The turn clip is named after the old facing, so `isRight` changes only once it has played. A
    // duck facing left with a goal to its right plays "turn", then "right_move_in". An equal x
    // counts as left.
    if (goalIsRight != isRight) co_await clipRef->PlaySeqDo(turnClip());
    isRight = goalIsRight;
    co_await clipRef->PlaySeqDo(inMoveClip());
    co_await Swim(end);

    currentWaypoint = &duck->waypoint();
    if (currentWaypoint->x() == 0 && isRight) {  // at home a duck rests facing the course
        co_await clipRef->PlaySeqDo(turnClip());
        isRight = false;
    }
    // Lowered before `Arrive`, whose call to `UpdatePointerActions` would otherwise still find the
    // view busy and hide the buttons.
    --animating;
    Arrive();
}

// Position follows `moveCurve`, while the gas number falls evenly with time from the shown value
// to the model's. With a duration of 1 the braking clip starts just after 0.7 seconds; the flag
// keeps it from being set again every frame.
Routine DuckRenderer::Swim(Vec3 end) {
    const Vec3 start = node().position();
    const int startGas = gas;
    Loop(moveClip());
    const Duration move(moveDuration);
    bool braking = false;
    while (!move.over()) {
        node().setPosition(Lerp(start, end, moveCurve.Evaluate(move.f())));
        ShowGas(Between(startGas, duck->gas, move.f()));
        if (!braking && move.f() > kBrakeAt) {
            braking = true;
            clipRef->SetSequence(outMoveClip(), true, WrapMode::Once);
        }
        co_await NextFrame();
    }
    // The loop ends without drawing the final fraction, so the exact place and number are set
    // here.
    node().setPosition(end);
    ShowGas(duck->gas);
}

/// The flag is taken and the win checked without a press.
void DuckRenderer::Arrive() {
    // Idle is looped only when no flag is requested: `TakeFlagDo` plays its own clip and loops
    // idle afterwards, and a loop set here after the request could cut that clip off.
    if (duck->Offers(ActionType::TakeFlag)) {
        onDuckAction(*duck, ActionType::TakeFlag);
    } else {
        Loop(idleClip());
    }
    Log::Info("CheckCheckWin");
    if (duck->Offers(ActionType::CheckWin)) onDuckAction(*duck, ActionType::CheckWin);
    if (!duck->win) UpdatePointerActions();
}

// Gas

Routine DuckRenderer::AnimateGas(int endGas) {
    ++animating;
    HideActions();
    const int startGas = gas;
    const Duration count(kCountSeconds);
    while (!count.over()) {
        ShowGas(Between(startGas, endGas, count.f()), count.f());
        co_await NextFrame();
    }
    // Lands on the exact number and, with the default tint, returns the label to its resting
    // colour.
    ShowGas(endGas);
    --animating;
}

Routine DuckRenderer::GiveGasDo() {
    PlayUnlessPlaying(*transferEnergyAudioEmitter);
    // `AnimateGas` counts itself as well, so `animating` rises by two and the view stays busy
    // until this routine lowers its own share.
    ++animating;
    co_await AnimateGas(gas - Duck::kGasUnit);
    --animating;
    UpdatePointerActions();
}

Routine DuckRenderer::GetGasDo() {
    ++animating;
    // Started without waiting, so the number counts up while the spark's delay and the duck's clip
    // run. The target comes from the number shown, not from the model.
    Start(AnimateGas(gas + Duck::kGasUnit));
    co_await Seconds(kSparkSeconds);
    co_await clipRef->PlaySeqDo(getEnergyClip());
    Loop(idleClip());
    --animating;
    co_await NextFrame();
    UpdatePointerActions();
}

// The flag and the win

void DuckRenderer::OnGetFlag(Duck& carrier) {
    const bool carries = carrier.goalFlag != nullptr;
    // `hasFlag` takes its new value before the routine starts, so the idle loop after the clip is
    // already the flag variant. A notice that changes nothing plays nothing.
    if (std::exchange(hasFlag, carries) != carries) Start(TakeFlagDo());
}

Routine DuckRenderer::TakeFlagDo() {
    PlayUnlessPlaying(*takeFlagAudioEmitter);
    ++animating;
    HideActions();
    co_await clipRef->PlaySeqDo(seqMoveoutTakeFlag);
    Loop(idleClip());
    --animating;
    UpdatePointerActions();
}

Routine DuckRenderer::WinDo() {
    Log::Info("Win DO");
    Deselect();
    PlayUnlessPlaying(*winAudioEmitter);
    HideActions();
    // Ducks cheer lane by lane: lane 0 waits 1 second, lane 3 waits 1.3.
    co_await Seconds(kCheerSeconds + kCheerSecondsPerLane * static_cast<float>(duck->waypoint().y()));
    Loop(winClip());
    HideActions();
}

}  // namespace Vesk::MiniGames::Ducks
