/*
 * Moves a character's picture with a navigation agent and keeps animation, sound, layer and scale
 * in step with it. Jumps, coroutine walks, following and the stick all drive the same agent, so
 * they share two guards: `walkSerial` tells a suspended walk that it has been replaced or stopped,
 * and `autowalk_` keeps the stick out during a walk. `OnFrame` then reads the agent's velocity and
 * derives speed, facing, sounds and animator values from it, in that order.
 */
#include "framework/scene/navigation/agent_walker.h"

#include "framework/core/utils/geometry.h"
#include "framework/input/controls_settings.h"
#include "framework/presentation/clips/flimmer_animator_layer_changer.h"
#include "framework/scene/areas/hotspot.h"
#include "framework/scene/controllables/character_marker.h"
#include "framework/scene/controllables/controllable.h"
#include "framework/scene/controllables/controllable_size_field.h"
#include "framework/scene/navigation/audio_zones.h"
#include "framework/scene/navigation/layer_zones.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound_emitter.h"
#include "platform/core/application.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "platform/particles/particle_emitter.h"
#include "platform/scene/scenes.h"
#include "platform/scene/type.h"
#include "platform/ui/ui_rect.h"

namespace Tarnwick::Navigation {

PLATFORM_TYPE(AgentWalker, Component);

namespace {

constexpr float kArrivalDistance = 1;
constexpr float kTurnTime = 0.1f;
constexpr float kAnyDistance = 100000;
// The gap up to the start distance keeps a follower from dithering: one who walks goes on until
// under 150, and one who stands at 180 stays there.
constexpr float kFollowStopDistance = 150;
constexpr float kFollowStartDistance = 200;
/// A follower who would hide this much of a hotspot, or of the leader, finds another place.
constexpr float kMostHidden = 0.25f;
constexpr float kFootstepSpeed = 140;
constexpr float kShortestGesture = 1;  // seconds
constexpr int kNoSurface = static_cast<int>(AudioZone::Surface::Unknown);

bool IsPlaying() {
    return Application::current().isPlaying;
}

bool IsPadPlay() {
    return Controls::ControlsSettings::isGamePadKeyboard();
}

/// True when that started it.
bool KeepPlaying(SoundEmitter* sound) {
    if (!sound || sound->isPlaying()) return false;
    sound->Play();
    return true;
}

void Silence(SoundEmitter* sound) {
    if (sound && sound->isPlaying()) sound->Stop();
}

}  // namespace

void AgentWalker::Describe(Type<AgentWalker>& type) {
    type.Field("navmeshAgent", &AgentWalker::navmeshAgent)
        .Field("anim", &AgentWalker::anim)
        .Field("layerZones", &AgentWalker::layerZones)
        .Field("audioZones", &AgentWalker::audioZones)
        .Field("ps", &AgentWalker::ps)
        .Field("skipAudio", &AgentWalker::skipAudio)
        .Field("walkAudio", &AgentWalker::walkAudio)
        .Field("turnAudio", &AgentWalker::turnAudio)
        .Field("noAudio", &AgentWalker::noAudio)
        .Field("idleClipNames", &AgentWalker::idleClipNames)
        .Field("leftIdle", &AgentWalker::leftIdle)
        .Field("rightIdle", &AgentWalker::rightIdle)
        .Field("leftFrame", &AgentWalker::leftFrame)
        .Field("rightFrame", &AgentWalker::rightFrame)
        .Field("ySpeed", &AgentWalker::ySpeed)
        .Field("xSpeed", &AgentWalker::xSpeed)
        .Field("xSkipSpeed", &AgentWalker::xSkipSpeed)
        .Field("mobileSpeedMultiplier", &AgentWalker::mobileSpeedMultiplier)
        .Field("speedLerp", &AgentWalker::speedLerp)
        .Field("positionThreshold", &AgentWalker::positionThreshold)
        .Field("slowDownDistance", &AgentWalker::slowDownDistance)
        .Field("slowDownCurve", &AgentWalker::slowDownCurve)
        .Operation("WarpAgent", [](AgentWalker& walker, Node* place) { walker.WarpAgent(place->position()); })
        .Operation("CustomTrigger", [](AgentWalker& walker, std::string trigger) { walker.CustomTrigger(trigger); });
}

void AgentWalker::OnCreate() {
    if (!anim) anim = node().FindBelow<Animator>();
    if (!audioZones) audioZones = Scenes::Find<AudioZones>();
}

// Looked up on first use and kept; the search repeats as long as nothing is found.
Flimmers::FlimmerAnimatorLayerChanger* AgentWalker::layerChanger() {
    if (!mLayerChanger) mLayerChanger = node().FindBelow<Flimmers::FlimmerAnimatorLayerChanger>();
    return mLayerChanger;
}

bool AgentWalker::facesRight() const {
    return anim->GetBool(RIGHT);
}

bool AgentWalker::isMoving() const {
    return navmeshAgent->velocity() != Vec3(0);
}

// In play, an agent that is off the mesh also counts as offscreen. Outside play only the marker
// decides.
bool AgentWalker::isOffscreen() const {
    return (IsPlaying() && !navmeshAgent->isOnMesh()) || (currentMarker_ && currentMarker_->isOffscreen());
}

float AgentWalker::speed() const {
    return navmeshAgent->speed;
}

int AgentWalker::priority() const {
    return navmeshAgent->avoidancePriority;
}

void AgentWalker::setPriority(int priority) {
    navmeshAgent->avoidancePriority = priority;
}

// Blends by how far sideways the direction points. With `ySpeed` 100, `xSpeed` 200 and direction
// (0.6, 0.8) the blend is 160, before the two factors.
float AgentWalker::WalkingSpeed(Vec3 direction) const {
    const auto sideways = static_cast<float>(skip ? xSkipSpeed : xSpeed);
    return mobileSpeedMultiplier * speedFactor * Lerp(static_cast<float>(ySpeed), sideways, std::abs(direction.x));
}

// Jumping

void AgentWalker::JumpTo(CharacterMarker* marker) {
    if (!marker) return;
    StopEmitting();
    WakeUp();
    currentMarker_ = marker;
    node().setPosition(marker->position());
    autowalk_ = false;
    // Ends a walk still under way: its coroutine sees another number when it resumes and leaves
    // the loop.
    ++walkSerial;
    // Returns before the agent is switched on below, as `Park` switches it off.
    if (marker->isOffscreen()) return Park();

    navmeshAgent->node().SetActive(true);
    // Undoes an earlier `Park`, and must come before the warp so that an enabled agent is moved.
    navmeshAgent->setEnabled(true);
    WarpAgent(marker->position());
    if (IsPlaying()) {
        // Only the picture turns: `isRight` goes on telling the way the character last moved.
        anim->SetBool(RIGHT, marker->isRight());
        anim->SetBool(OFFSCREEN, false);
    }
    SetScale(marker->scale().x);
    FindLayerZones();
    ReportPosition();
    if (!IsPlaying()) SetLayer();
}

void AgentWalker::Park() {
    Silence(walkAudio);
    if (IsPlaying()) anim->SetBool(OFFSCREEN, true);
    if (auto* changer = layerChanger()) changer->SetOffscreen();
    navmeshAgent->setEnabled(false);
}

void AgentWalker::WarpAgent(Vec3 position) {
    navmeshAgent->Warp(position);
}

// Walking

void AgentWalker::WalkTo(CharacterMarker* marker, Callback onDone) {
    if (!marker) {
        // A missing marker counts as an arrival, so a caller waiting for the end is not left
        // hanging.
        if (onDone) onDone();
        return;
    }
    PrepareToWalk();
    // Noted here because `stepOntoMarker` below is a callback in any case and would hide whether
    // the caller gave one.
    const bool mustComplete = onDone != nullptr;
    // A repeated order for the same marker leaves the walk under way alone, unless someone waits
    // for its end.
    if (marker == currentMarker_ && !mustComplete) {
        const bool there = glm::distance(navmeshAgent->destination(), marker->position()) <= positionThreshold;
        if (there || navmeshAgent->hasPath()) return;
    }
    currentMarker_ = marker;
    auto stepOntoMarker = [this, goal = Ref(marker), onDone = std::move(onDone)] {
        // The walk stops within `kArrivalDistance`; the jump then gives the exact place and the
        // marker's facing and scale.
        JumpTo(goal);
        if (onDone) onDone();
    };
    Start(WalkToDo(marker->node().position(), std::move(stepOntoMarker), mustComplete));
}

void AgentWalker::WalkTo(Vec3 markerPosition, Callback onDone) {
    PrepareToWalk();
    const bool mustComplete = onDone != nullptr;
    // Meant: the test is on where the agent is already going, not on the new target.
    if (!mustComplete && glm::distance(navmeshAgent->destination(), node().position()) <= positionThreshold) return;
    // A walk to a bare point has no marker, so `currentMarker` must not go on naming the old one.
    currentMarker_ = nullptr;
    Start(WalkToDo(markerPosition, std::move(onDone), mustComplete));
}

void AgentWalker::PrepareToWalk() {
    WakeUp();
    StartEmitting();
    // A refusal still waiting to play would otherwise break into the walk.
    anim->ResetTrigger(SAY_NO);
}

// Walks to `target` over many frames. If `mustComplete` is set, `onDone` is called even when the
// walk is broken off; otherwise only on arrival.
Routine AgentWalker::WalkToDo(Vec3 target, Callback onDone, bool mustComplete) {
    // If this walk is number 5 and another call raises the serial to 6, the tests below fail. The
    // old walk then ends without `Arrive`, which would have cleared the new walk's path.
    const int walk = ++walkSerial;
    autowalk_ = true;
    if (glm::distance(target, node().position()) > positionThreshold) {
        // Only a standing character pauses, to let the turn show before the first step.
        if (!isMoving() && TurnTowards(target)) co_await Seconds(kTurnTime);
        // Tested again because the character may have been stopped, redirected or parked during
        // the pause.
        if (!navmeshAgent->isOnMesh() || walk != walkSerial) {
            if (!mustComplete) co_return;
            Log::Warning("Leaving on Walk interaction in the middle");
            onDone();
            co_return;
        }
        HeadFor(target);
        while (walk == walkSerial && navmeshAgent->remainingDistance() > kArrivalDistance) {
            CopyAgentPosition();
            ReportPosition();
            navmeshAgent->stopped = false;
            co_await NextFrame();
        }
    }
    const bool arrived = walk == walkSerial;
    // Before `onDone`, which may start another walk: done afterwards, this would clear that walk's
    // path and its `autowalk_`.
    if (arrived) Arrive();
    if (onDone && (arrived || mustComplete)) onDone();
}

/// True when the character had to turn.
bool AgentWalker::TurnTowards(Vec3 target) {
    // At x 100 with the target at 40, `ahead` is -60, so a character facing right turns left. A
    // target straight above or below causes no turn.
    const float ahead = target.x - node().position().x;
    if (ahead == 0 || (ahead > 0) == facesRight()) return false;
    anim->SetBool(RIGHT, ahead > 0);
    return true;
}

void AgentWalker::HeadFor(Vec3 target) {
    navmeshAgent->stopped = false;
    if (navmeshAgent->SetDestination(target)) return;
    // A target that the agent refuses is replaced by the nearest point on the ground.
    if (const auto spot = NavSurface::Nearest(target, kAnyDistance)) navmeshAgent->SetDestination(spot->point);
}

void AgentWalker::Arrive() {
    navmeshAgent->stopped = true;
    navmeshAgent->ClearPath();
    autowalk_ = false;
}

void AgentWalker::StopWalking() {
    // Ends the running `WalkToDo` as well; clearing the path alone would let it take the stop for
    // an arrival.
    ++walkSerial;
    navmeshAgent->ClearPath();
    StopEmitting();
    anim->SetBool(S_MOVE, false);
    autowalk_ = false;
    Silence(walkAudio);
}

/// The largest share that the character's picture, standing at `place`, would hide of a hotspot or of the leader. The
/// ground and the characters' own hotspots do not count.
float AgentWalker::ShareHidden(Vec3 place, const AgentWalker& leader) const {
    const Bounds body = Utils::Extensions::TotalMeshBounds(node());
    if (body.size == Vec3(0)) return 0;
    // Moves the measured bounds instead of the node, so places can be tried without the character
    // being seen there.
    const Vec2 shift(place - node().position());
    const Rect seen = Rect::FromMinMax(Vec2(body.min()) + shift, Vec2(body.max()) + shift);
    // Gives the covered part of `area`: an overlap of 50 by 60 on an area of 100 by 100 is 3000 /
    // 10000 = 0.3, more than `kMostHidden` allows. Areas without size count as not hidden.
    const auto hidden = [&](const Rect& area) {
        const Vec2 low = glm::max(area.min(), seen.min());
        const Vec2 high = glm::min(area.max(), seen.max());
        if (low.x >= high.x || low.y >= high.y || area.width * area.height <= 0) return 0.f;
        return (high.x - low.x) * (high.y - low.y) / (area.width * area.height);
    };
    const auto isCharacter = [](const Node* part) {
        return part && part->FindAbove<PnC::Controllables::Controllable>() != nullptr;
    };
    const Bounds other = Utils::Extensions::TotalMeshBounds(leader.node());
    float most = hidden(Rect::FromMinMax(Vec2(other.min()), Vec2(other.max())));
    for (const PnC::Area::Hotspot* spot : Scenes::FindAll<PnC::Area::Hotspot>()) {
        if (spot->freewalk || isCharacter(&spot->node()) || isCharacter(spot->picture.get())) continue;
        const auto corners = UiRect::Of(spot->node()).worldCorners();
        // Corners 0 and 2 are sorted by coordinate, so a mirrored rectangle still gives a proper
        // minimum and maximum.
        most = std::max(most, hidden(Rect::FromMinMax(glm::min(Vec2(corners[0]), Vec2(corners[2])),
                                                      glm::max(Vec2(corners[0]), Vec2(corners[2])))));
    }
    return most;
}

/// A follower who would stand before the leader or before something to tap goes to his back, since he faces what he
/// has come to, or else to his other side, or a little further off: wherever she hides the least.
void AgentWalker::StepAside(const AgentWalker& leader) {
    constexpr float kOnGround = 20;
    float least = ShareHidden(node().position(), leader);
    if (least < kMostHidden) return;
    const Vec3 at = leader.node().position();
    const float back = leader.facesRight() ? -1.f : 1.f;
    std::optional<Vec3> best;
    // The far place stays nearer than where she would set off after him again, or the step would be undone at once.
    for (const float reach : {kFollowStopDistance, kFollowStartDistance - kOnGround}) {
        for (const float side : {back, -back}) {
            const Vec3 place = at + Vec3(side * reach, 0, 0);
            const auto spot = NavSurface::Nearest(place, kAnyDistance);
            // The nearest ground may lie far from the place wanted; beyond `kOnGround` the place
            // is passed over.
            if (!spot || glm::distance(Vec2(spot->point), Vec2(place)) > kOnGround) continue;
            const float hidden = ShareHidden(spot->point, leader);
            // Strictly less, so on a tie the earlier place stays, and a place no better than the
            // present one is not taken.
            if (hidden < least) best = spot->point, least = hidden;
            if (hidden == 0) break;
        }
        if (least == 0) break;
    }
    if (!best) return;
    // Set first because `WalkTo` without a callback returns early when the agent's current
    // destination is where the character already stands.
    navmeshAgent->SetDestination(*best);
    WalkTo(*best);
}

void AgentWalker::Follow(const PnC::Controllables::Controllable* follow) {
    if (!IsPlaying() || !follow || isOffscreen()) return;
    // Makes `OnFrame` copy the agent's position to the character and leave the steering values
    // alone for this frame.
    moveCommandThisFrame = true;
    const Vec3 leader = follow->position();
    const float distance = glm::distance(node().position(), leader);
    const AgentWalker* walker = follow->node().FindBelow<AgentWalker>();
    const bool leaderWalks = walker && (walker->autowalk() || walker->isMoving());
    // True only on the call where the leader goes from walking to standing, so stepping aside is
    // considered once per stop.
    const bool leaderStopped = std::exchange(leaderWalked, leaderWalks) && !leaderWalks;
    // She stops near him even where he has taken a step since she set off, not on the place he left.
    if (distance < kFollowStopDistance && (autowalk_ || isMoving()) && walkSerial == followWalk) {
        navmeshAgent->SetDestination(node().position());
        StopWalking();
        if (walker) StepAside(*walker);
    } else if (distance >= kFollowStartDistance && navmeshAgent->destination() != leader) {
        // As in `StepAside`, the destination is set first so that the early return in `WalkTo`
        // does not swallow the order.
        navmeshAgent->SetDestination(leader);
        WalkTo(leader);
        // Marks the walk as one after the leader. A step aside takes a newer number, so being
        // close to him does not cut it short.
        followWalk = walkSerial;
    } else if (leaderStopped && !autowalk_ && !isMoving()) {
        StepAside(*walker);
    }
}

void AgentWalker::CopyAgentPosition() {
    node().setPosition(navmeshAgent->node().position());
}

// The stick

void AgentWalker::Move(float x, float y) {
    constexpr float kFacingPush = 0.5f;
    // A scripted walk is not disturbed by the stick.
    if (autowalk_) return;
    const Vec2 stick(x, y);
    SteerByStick(stick);
    // With the stick released and no path, the velocity fades to zero instead of being steered.
    if (stick == Vec2(0) && !navmeshAgent->hasPath()) return navmeshAgent->setVelocity(Smoothed(Vec3(0)));

    navmeshAgent->ClearPath();
    FaceStick(stick);
    anim->SetBool(WALKING, true);
    const Vec3 wanted(stick * ABSOLUTE_MOVE_FACTOR + Vec2(isRight_ ? kFacingPush : -kFacingPush, 0), 0);
    if (navmeshAgent->isOnMesh()) navmeshAgent->stopped = false;
    // The limit depends on the direction, so a diagonal push gets a speed between the vertical and
    // the sideways one.
    navmeshAgent->setVelocity(Smoothed(ClampLength(wanted, WalkingSpeed(Normalized(wanted)))));
    moveCommandThisFrame = true;
    FindLayerZones();
    ReportPosition();
}

void AgentWalker::SteerByStick(Vec2 stick) {
    constexpr float kLeastPush = 0.2f;
    // Only some animators have the steering values; `S_RIGHT` stands for the whole set.
    if (!anim->Has(S_RIGHT)) return;
    anim->SetBool(S_RIGHT, stick.x > kLeastPush);
    anim->SetBool(S_LEFT, stick.x < -kLeastPush);
    anim->SetBool(S_UP, stick.y > kLeastPush);
    anim->SetBool(S_DOWN, stick.y < -kLeastPush);
    anim->SetBool(S_MOVE, stick != Vec2(0));
    anim->SetBool(SLOWING_DOWN, false);
    // Keeps `SteerByPath` from overwriting these values in the same frame.
    moveCommandThisFrame = true;
}

void AgentWalker::FaceStick(Vec2 stick) {
    constexpr float kLeastRise = 0.1f;
    // A purely vertical push keeps the facing the character had.
    if (stick.x != 0 && (stick.x > 0) != isRight_) {
        isRight_ = stick.x > 0;
        anim->SetBool(RIGHT, isRight_);
    }
    isUp = Normalized(stick).y >= kLeastRise;
    isDown = Normalized(stick).y <= -kLeastRise;
}

// With `speedLerp` 5 and a frame of 0.02 s the velocity goes a tenth of the way: from 0 towards
// 300 it becomes 30. At `speedLerp` 0 the new velocity applies at once.
Vec3 AgentWalker::Smoothed(Vec3 velocity) const {
    return speedLerp > 0 ? Lerp(navmeshAgent->velocity(), velocity, speedLerp * Time::delta()) : velocity;
}

// Gestures

void AgentWalker::Sleep() {
    if (IsPlaying()) anim->SetBool(SLEEP, true);
}

void AgentWalker::WakeUp() {
    if (IsPlaying()) anim->SetBool(SLEEP, false);
}

void AgentWalker::SayNo(Callback onDone) {
    KeepPlaying(noAudio);
    Trigger(SAY_NO, std::move(onDone));
}

void AgentWalker::CustomTrigger(const std::string& trigger, Callback onDone) {
    Trigger(trigger, std::move(onDone));
}

void AgentWalker::Trigger(const std::string& trigger, Callback onDone) {
    // An animator without this trigger has nothing to wait for, so the gesture counts as done.
    if (!anim->Has(trigger)) {
        if (onDone) onDone();
        return;
    }
    anim->SetTrigger(trigger);
    Start(WaitForIdle([this, trigger, onDone = std::move(onDone)] {
        // A trigger that no transition used would stay armed and could fire later.
        anim->ResetTrigger(trigger);
        if (onDone) onDone();
    }));
}

Routine AgentWalker::WaitForIdle(Callback onDone) {
    // The idle clip can still be playing just after the trigger is set, and without this wait the
    // test below could pass before the gesture began.
    co_await Seconds(kShortestGesture);
    co_await Until([this] { return isIdle(); });
    if (onDone) onDone();
}

bool AgentWalker::isIdle() const {
    // For "[idle]Wave" the search sees "]Wave", so a tag cannot pass for an idle clip. A name
    // counts as idle if it contains one of `idleClipNames`, and so does an empty name.
    std::string_view clip = anim->sequenceName();
    // A tag in brackets in front of the name does not count.
    if (const auto bracket = clip.rfind(']'); bracket != clip.npos) clip.remove_prefix(bracket);
    const auto inClip = [clip](const std::string& idle) { return clip.find(idle) != clip.npos; };
    return clip.empty() || std::ranges::any_of(idleClipNames, inClip);
}

// Zones

void AgentWalker::FindLayerZones() {
    if (!layerZones) layerZones = Scenes::Find<LayerZones>();
}

void AgentWalker::ReportPosition() {
    if (layerZones) layerZones->UpdatePosition(node().id(), node().position());
}

void AgentWalker::OnPhysicsStep() {
    if (!isOffscreen()) ReportPosition();
}

void AgentWalker::SetLayer() {
    if (layerZones && !isOffscreen()) {
        const auto layer = layerZones->GetLayer(node().id(), node().position());
        if (layer.name.empty()) return;
        SetLayer(layer.order, layer.name);
    }
    SetAudioZone();
}

void AgentWalker::SetLayer(int sortingOrder, const std::string& sortingLayerName) {
    if (auto* changer = layerChanger()) changer->SetSortingOrder(sortingOrder, sortingLayerName);
}

void AgentWalker::SetAudioZone() {
    if (!audioZones || !walkAudio) return;
    surface_ = audioZones->GetSurface(node().position());
    SendSurface();
}

void AgentWalker::SendSurface() {
    // An unknown surface leaves the sound's last setting in place.
    if (surface_ != kNoSurface) walkAudio->SetParameter("Surface", static_cast<float>(surface_));
}

// Every frame

void AgentWalker::OnFrame() {
    // The rest of the frame would overwrite the animator and scale of a character that is not on
    // stage.
    if (isOffscreen()) return StopFootsteps();
    anim->SetFloat(SPEED_X, navmeshAgent->velocity().x);
    anim->SetFloat(SPEED_Y, navmeshAgent->velocity().y);
    UpdateSpeed();
    UpdateFacing();
    UpdateSounds();
    UpdateAnimator();
    if (!moveCommandThisFrame) SteerByPath();
    // The exchange uses up the flag, so a command counts for one frame. With a pad the position is
    // copied even without one, unless a scripted walk does it.
    if (std::exchange(moveCommandThisFrame, false) || (IsPadPlay() && !autowalk_)) CopyAgentPosition();
    // After the position is copied, so the scale fits the new place.
    UpdateScale();
}

void AgentWalker::UpdateSpeed() {
    navmeshAgent->speed = WalkingSpeed(Normalized(navmeshAgent->velocity()));
    slowingDown = false;
    if (slowDownDistance <= 0) return;
    const float remaining = navmeshAgent->remainingDistance();
    // With `slowDownDistance` 100 and 25 left, the curve is read at 0.75; at 100 it is read at 0,
    // and on arrival at 1.
    navmeshAgent->speed *= slowDownCurve.Evaluate(InverseLerp(slowDownDistance, 0, remaining));
    slowingDown = !IsPadPlay() && remaining <= slowDownDistance;
}

/// The stick sets the facing itself.
void AgentWalker::UpdateFacing() {
    constexpr float kLeastSideways = 0.1f;
    constexpr float kLeastRise = 0.2f;
    if (!isMoving() || (IsPadPlay() && !autowalk_)) return;
    const Vec3 heading = Normalized(navmeshAgent->velocity());
    // A nearly vertical heading keeps the old facing, so small sideways drift does not flip the
    // character.
    if (std::abs(heading.x) > kLeastSideways) isRight_ = heading.x > 0;
    isUp = heading.y > kLeastRise;
    isDown = heading.y < -kLeastRise;
}

void AgentWalker::UpdateSounds() {
    const bool striding = glm::length(navmeshAgent->velocity()) > kFootstepSpeed;
    if (striding && skip) {
        KeepPlaying(skipAudio);
    } else if (striding && walkAudio) {
        // The surface is sent again whenever the sound starts, so the new playback has the right
        // one.
        if (KeepPlaying(walkAudio)) SendSurface();
        Silence(skipAudio);
    }
    // Stores the new facing and compares it with the old, so the turn sound starts only on a
    // change.
    if (std::exchange(lastRight, isRight_) != isRight_) KeepPlaying(turnAudio);
    if (!isMoving()) StopFootsteps();
}

void AgentWalker::UpdateAnimator() {
    const bool moving = isMoving();
    if (moving) {
        StartEmitting();
        // Written only while moving, so a standing character keeps the facing that its marker gave
        // in `JumpTo`.
        anim->SetBool(RIGHT, isRight_);
    }
    anim->SetBool(UP, isUp);
    anim->SetBool(DOWN, isDown);
    anim->SetBool(WALKING, moving);
    anim->SetBool(SKIP, moving && skip);
    anim->SetBool(SLOWING_DOWN, moving && slowingDown);
}

void AgentWalker::SteerByPath() {
    constexpr float kLeastWay = 3;
    if (!anim->Has(S_RIGHT)) return;
    // The way to the next corner of the path stands in for the stick: (10, 4) sets right, (4, -10)
    // sets down, and (2, 1) is under `kLeastWay` and sets no direction.
    const Vec3 steer = navmeshAgent->steeringTarget() - navmeshAgent->node().position();
    // An exact diagonal counts as the first of left, up, right and down that it fits.
    const bool sideways = steer.x < 0 ? -steer.x >= std::abs(steer.y) : steer.x > steer.y && steer.x >= -steer.y;
    anim->SetBool(S_MOVE, isMoving() && glm::length(steer) > kArrivalDistance);
    anim->SetBool(S_RIGHT, sideways && steer.x > kLeastWay);
    anim->SetBool(S_LEFT, sideways && steer.x < -kLeastWay);
    anim->SetBool(S_UP, !sideways && steer.y > kLeastWay);
    anim->SetBool(S_DOWN, !sideways && steer.y < -kLeastWay);
}

void AgentWalker::UpdateScale() {
    if (!sizeField || !sizeField->ready()) return;
    // Outside the field the scale is zero; the character then keeps its last scale instead of
    // vanishing.
    if (const Vec3 scale = sizeField->GetScale(node().position()); scale != Vec3(0)) node().setLocalScale(scale);
}

void AgentWalker::StopFootsteps() {
    Silence(walkAudio);
    Silence(skipAudio);
}

void AgentWalker::StartEmitting() {
    if (ps) ps->emitting = true;
}

void AgentWalker::StopEmitting() {
    if (ps) ps->emitting = false;
}

}  // namespace Tarnwick::Navigation
