/*
 * Turns a dial by aiming its forward axis at a point. Drags, snaps and steps all go through
 * `LookAtPoint`, which applies the grab's offset and, outside a step, tells the driven plates,
 * ticks and follows the nearest snap point. A drag runs from `StartDrag` through `LookAtPoint` to
 * `EndDrag`, which starts a snap. `Snap` and `Step` are routines that share `serial`, so whichever
 * begins last, or a new drag, ends the one before.
 */
#include "game/minigames/logic/plate_lock/plate.h"

#include "framework/core/utils/duration.h"
#include "framework/ui/selectors/selector.h"
#include "platform/audio/sound_emitter.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::DreamLock {

using Tarnwick::Utils::Duration;

namespace {

constexpr float kPointerLength = 200;
constexpr float kSnapSeconds = 0.5f;
constexpr float kStepSeconds = 0.5f;
constexpr float kSolvedWithinDegrees = 5;
constexpr float kReturnRate = 10;
const Quat kNoTurn{1, 0, 0, 0};

/// The turn from one direction to another. Naming the axis keeps a half turn from flipping the plate over.
Quat TurnAbout(Vec3 axis, Vec3 from, Vec3 to) {
    return AngleAxis(SignedAngle(from, to, axis), axis);
}

}  // namespace

PLATFORM_TYPE(Plate, Component);

void Plate::DrivenPlate::Describe(Type<DrivenPlate>& type) {
    type.Field("plate", &DrivenPlate::plate).Field("angleMultiplier", &DrivenPlate::angleMultiplier);
}

void Plate::Describe(Type<Plate>& type) {
    type.Field("solved", &Plate::solved)
        .Field("zeroRotation", &Plate::zeroRotation)
        .Field("zeroForward", &Plate::zeroForward)
        .Field("snappers", &Plate::snappers)
        .Field("snapperLights", &Plate::snapperLights)
        .Field("winSnapper", &Plate::winSnapper)
        .Field("collider", &Plate::collider)
        .Field("additionalColliders", &Plate::additionalColliders)
        .Field("snapCurve", &Plate::snapCurve)
        .Field("tickAudio", &Plate::tickAudio)
        .Field("tickPerAngle", &Plate::tickPerAngle)
        .Field("drivenPlates", &Plate::drivenPlates)
        .Field("selector", &Plate::selector)
        .Field("onSelected", &Plate::onSelected)
        .Operation("ClickLeft", &Plate::ClickLeft)
        .Operation("ClickRight", &Plate::ClickRight)
        .Operation("Init", &Plate::Init);
}

void Plate::OnCreate() {
    for (const DrivenPlate& link : drivenPlates) {
        link.plate->onDrag.Add(this, &Plate::OnDriven);
        link.plate->onEndSnap.Add(this, &Plate::OnEndDriven);
    }
}

void Plate::OnEnable() {
    // Listeners and the highlight are sent an on and then an off, and the plate ends up
    // unselected.
    setIsSelected(true);
    setIsSelected(false);
}

void Plate::setIsSelected(bool value) {
    isSelected_ = value;
    onSelected.Invoke(value);
    if (selector) selector->Select(value);
}

Vec3 Plate::forward() const {
    // `GetSnapper` measures from this tip, so the nearest snap point is the nearest by distance,
    // not by angle.
    return node().TransformPoint(kForward * kPointerLength);
}

Node* Plate::GetSnapper() const {
    const Vec3 tip = forward();
    const auto distance = [tip](const Ref<Node>& snapper) { return glm::distance(snapper->position(), tip); };
    const auto nearest = std::ranges::min_element(snappers, {}, distance);
    return nearest == snappers.end() ? nullptr : nearest->get();
}

int Plate::SnapperInt(const Node* snapper) const {
    const auto found = std::ranges::find(snappers, snapper, [](const Ref<Node>& each) { return each.get(); });
    return found == snappers.end() ? -1 : static_cast<int>(found - snappers.begin());
}

Vec3 Plate::GetSnapperPoint() const {
    const Node* snapper = GetSnapper();
    // The snap point is moved to the plate's own depth. Without snap points the goal is the dial's
    // own tip, so a snap leaves it where it stands.
    return snapper ? Vec3(Vec2(snapper->position()), node().position().z) : forward();
}

bool Plate::inPlace() const {
    // With a `winSnapper` it is enough to be nearest to it, so this can be true before the snap
    // has finished. Without one, 4.9 degrees from `solved` passes and 5 does not.
    return winSnapper ? GetSnapper() == winSnapper.get() : angleRemain() < kSolvedWithinDegrees;
}

float Plate::angleRemain() const {
    return Angle(node().rotation(), solved);
}

bool Plate::Overlap(Vec3 point) const {
    const auto holds = [point](const Ref<Collider2D>& shape) { return shape && shape->Contains(Vec2(point)); };
    return holds(collider) || std::ranges::any_of(additionalColliders, holds);
}

void Plate::PointAt(Vec3 point) {
    const Vec2 direction = Normalized(Vec2(point - node().position()));
    // A point on the axle gives no direction, and the rotation is kept. The second argument keeps
    // the up axis towards the viewer.
    if (direction != Vec2(0)) node().setRotation(LookRotation(Vec3(direction, 0), -kForward));
}

void Plate::LookAtPoint(Vec3 point) {
    lastDrag = Time::now();
    if (Normalized(Vec2(point - node().position())) == Vec2(0)) return;  // the axle has no direction

    const Vec3 before = node().forward();
    PointAt(point);
    // `PointAt` has just set the rotation afresh, so the offset does not add up from call to call.
    node().setRotation(node().rotation() * offset);
    // During a step the driven plates, ticks and snap events hear nothing; `Step` raises
    // `onValueChange` at its end.
    if (animating) return;

    onDrag(*this, TurnAbout(kForward, before, node().forward()));
    UpdateTick();
    UpdateSnapper();
}

void Plate::Rotate(float angle) {
    // The current direction already contains the offset, and `LookAtPoint` applies it again.
    // Calling `StartDrag()` first, which grabs the tip itself, makes the offset no turn.
    LookAtDir(AngleAxis(angle, node().up()) * node().forward() * kPointerLength);
}

/// Ends whatever snap or step is running.
int Plate::TakeOver() {
    // A step that is cut short does not reach its own last lines, so the flag has to be cleared
    // here, or the drag that follows would raise nothing.
    animating = false;
    return ++serial;
}

void Plate::StartDrag(Vec3 point) {
    TakeOver();
    const Vec3 grab(Vec2(point), node().position().z);
    // A dial grabbed 30 degrees to one side of its pointer keeps those 30 degrees to the hand for
    // the whole drag.
    offset = TurnAbout(kUp, node().InverseTransformPoint(grab), kForward);
    LookAtPoint(point);
    currentSnapper = GetSnapper();
}

void Plate::EndDrag(bool setup) {
    // The snap aims the pointer itself at the snap point, so the grab's offset must go first.
    offset = kNoTurn;
    Start(Snap(setup));
    lastDrag = Time::now();
}

Routine Plate::Snap(bool setup) {
    const int turn = TakeOver();
    const Vec3 start = forward();
    const Vec3 goal = GetSnapperPoint();
    for (const Duration snap(kSnapSeconds); !snap.over();) {
        // Unclamped, so a curve that rises above 1 carries the dial past the snap point and back.
        LookAtPoint(LerpUnclamped(start, goal, snapCurve.Evaluate(snap.f())));
        co_await NextFrame();
        if (turn != serial) co_return;
    }
    // The loop's last frame can fall short of the goal, so the dial is put exactly on the snap
    // point here.
    LookAtPoint(GetSnapperPoint());
    if (!setup) onEndSnap(*this);
}

void Plate::ClickLeft() {
    Log::Info("Click Left");
    Click(kLeftStep);
}

void Plate::ClickRight() {
    Click(kRightStep);
}

void Plate::Click(int value) {
    if (snappers.empty()) return;
    offset = kNoTurn;

    // A left step is reported as -1, yet it goes up the list and counts up.
    const int count = static_cast<int>(snappers.size());
    // With 6 snap points, a left step from 5 gives (5 + 1 + 6) % 6 = 0, and a right step from 0
    // gives (0 - 1 + 6) % 6 = 5. Adding the count keeps the sum from going negative.
    const int target = (SnapperInt(GetSnapper()) - value + count) % count;
    // The light changes before the dial moves, because `UpdateSnapper` is not reached during a
    // step.
    ShowLight(target);
    Start(Step(snappers[target]->position()));

    const bool goesLeft = value == kLeftStep;
    // A change of direction opens a new run: left, left, right gives 2, -1.
    if (activeSequence.empty() || left != goesLeft) activeSequence.push_back(0);
    activeSequence.back() -= value;
    left = goesLeft;
    onClick(*this, value);
}

Routine Plate::Step(Vec3 goal) {
    const int turn = TakeOver();
    animating = true;
    const Vec3 start = forward();
    for (const Duration step(kStepSeconds); !step.over();) {
        LookAtPoint(Lerp(start, goal, step.f()));
        co_await NextFrame();
        if (turn != serial) co_return;
    }
    LookAtPoint(goal);
    animating = false;
    onValueChange(*this);
}

void Plate::Init() {
    EndDrag(true);
    activeSequence.clear();
    UpdateSnapper();
    ShowLight(kNoLight);
    onValueChange(*this);
}

Routine Plate::RotateToZero(float time) {
    ShowLight(kNoLight);
    for (const Duration turn(time); !turn.over();) {
        // Each frame covers a share of what is left, a fifth at 0.02 seconds, so the turn slows
        // down and needs the exact assignment after the loop.
        node().setRotation(Lerp(node().rotation(), zeroRotation, Time::delta() * kReturnRate));
        co_await NextFrame();
    }
    node().setRotation(zeroRotation);
}

void Plate::CopyZero() {
    zeroRotation = node().rotation();
    zeroForward = node().forward();
}

void Plate::UpdateTick() {
    const float angle = node().eulerAngles().x;
    // With 5 degrees per tick and the last one at 10, an angle of 14 is silent, while 15 ticks and
    // becomes the new mark.
    if (std::abs(lastTickAudioAngle - angle) < tickPerAngle) return;
    lastTickAudioAngle = angle;
    if (tickAudio) tickAudio->Play();
}

void Plate::UpdateSnapper() {
    Node* snapper = GetSnapper();
    if (!snapper || snapper == currentSnapper.get()) return;
    if (!currentSnapper) currentSnapper = snapper;

    const int index = SnapperInt(snapper);
    // With 6 snap points, going from 5 to 0 counts as next and sends -1. Going from 0 to 5 sends
    // +1, and so does a jump from 1 to 3.
    const bool isNext = index == (SnapperInt(currentSnapper.get()) + 1) % std::ssize(snappers);
    onSnapperEnter(*this, *snapper, isNext ? kLeftStep : kRightStep);
    currentSnapper = snapper;
    ShowLight(index);
}

void Plate::ShowLight(int index) {
    // `kNoLight` matches no index and so turns them all off.
    for (int i = 0; i < std::ssize(snapperLights); ++i) snapperLights[i]->setEnabled(i == index);
}

void Plate::OnDriven(Plate& driver, Quat step) {
    // `OnCreate` subscribes only to plates in this list, so the driver is found.
    const auto link =
        std::ranges::find(drivenPlates, &driver, [](const DrivenPlate& each) { return each.plate.get(); });
    const float angle = ToEuler(step).z * link->angleMultiplier;
    // The up axis faces the viewer, against z, so 10 degrees at a multiplier of 2 become 20 the
    // other way. Normalizing keeps rounding errors from building up over many small turns.
    node().setRotation(glm::normalize(node().rotation() * AngleAxis(angle, kUp)));
}

void Plate::OnEndDriven(Plate&) {
    lastDrag = Time::now();
    // `PointAt` raises no `onDrag`, so plates that drive each other do not set each other off.
    PointAt(GetSnapperPoint());
}

}  // namespace Vesk::MiniGames::DreamLock
