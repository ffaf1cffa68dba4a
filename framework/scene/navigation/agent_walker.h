#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/prelude.h"
#include "platform/math/curve.h"

namespace Platform {
class Animator;
class NavAgent;
class ParticleEmitter;
class SoundEmitter;
}  // namespace Platform

namespace Tarnwick::Flimmers {
class FlimmerAnimatorLayerChanger;
}

namespace Tarnwick::PnC::Controllables {
class CharacterMarker;
class Controllable;
class ControllableSizeField;
}  // namespace Tarnwick::PnC::Controllables

namespace Tarnwick::Navigation {

class AudioZones;
class LayerZones;

/// Walks a character over the ground and keeps its animation, size, drawing order and footsteps in step. Its node
/// carries the picture; the agent has a node of its own, whose place is copied while the character moves.
class AgentWalker : public Component {
public:
    using CharacterMarker = PnC::Controllables::CharacterMarker;
    /// May be empty.
    using Callback = std::function<void()>;

    /// The speed that a full stick asks for, before the walking speed caps it.
    static constexpr float ABSOLUTE_MOVE_FACTOR = 800;

    // The animator's parameters. A character needs the first five.
    static constexpr const char* RIGHT = "Right";
    static constexpr const char* UP = "Up";
    static constexpr const char* DOWN = "Down";
    static constexpr const char* WALKING = "Walking";
    static constexpr const char* OFFSCREEN = "offscreen";
    static constexpr const char* SLOWING_DOWN = "SlowingDown";
    static constexpr const char* SLEEP = "Sleep";
    static constexpr const char* SAY_NO = "SayNo";
    static constexpr const char* SKIP = "Skip";
    static constexpr const char* SPEED_X = "x_speed";
    static constexpr const char* SPEED_Y = "y_speed";
    // Where it is steered, for characters that are drawn from four sides.
    static constexpr const char* S_RIGHT = "S_Right";
    static constexpr const char* S_LEFT = "S_Left";
    static constexpr const char* S_UP = "S_Up";
    static constexpr const char* S_DOWN = "S_Down";
    static constexpr const char* S_MOVE = "S_Move";

    static void Describe(Type<AgentWalker>& type);

    Ref<NavAgent> navmeshAgent;
    Ref<Animator> anim;          ///< the first at or below the node unless set
    Ref<LayerZones> layerZones;  ///< the scene's first unless set
    Ref<AudioZones> audioZones;  ///< likewise
    Ref<ParticleEmitter> ps;
    Ref<SoundEmitter> skipAudio;
    Ref<SoundEmitter> walkAudio;
    Ref<SoundEmitter> turnAudio;
    Ref<SoundEmitter> noAudio;
    /// A gesture is over when the sequence's name holds one of these.
    std::vector<std::string> idleClipNames{"idle_left", "idle_right", "right_idle", "left_idle", "idle"};
    std::string leftIdle = "girl_idle_left";
    std::string rightIdle = "girl_idle_right";
    int leftFrame = 1;
    int rightFrame = 135;

    int ySpeed = 150;
    int xSpeed = 300;
    int xSkipSpeed = 500;
    float mobileSpeedMultiplier = 1.5f;  ///< applies on every platform
    float speedLerp = 0;                 ///< smooths the stick's velocity; 0 for not at all
    float positionThreshold = 50;        ///< a target this near needs no walk
    float slowDownDistance = 0;
    Curve slowDownCurve;  ///< the speed's factor over the last `slowDownDistance`; keep it above 0

    // Set by the walking controllable.
    Ref<PnC::Controllables::ControllableSizeField> sizeField;
    float speedFactor = 0;
    bool skip = false;

    Node& trans() const { return node(); }
    Flimmers::FlimmerAnimatorLayerChanger* layerChanger();
    CharacterMarker* currentMarker() const { return currentMarker_; }
    bool autowalk() const { return autowalk_; }
    /// The way it last moved.
    bool isRight() const { return isRight_; }
    /// The way it is drawn, which a marker may have turned since.
    bool facesRight() const;
    bool isMoving() const;
    bool isOffscreen() const;
    /// The code of the ground last walked on; -1 for none.
    int surface() const { return surface_; }
    float speed() const;
    float mobileSpeedFactor() const { return mobileSpeedMultiplier; }
    int priority() const;
    void setPriority(int priority);

    void JumpTo(CharacterMarker* marker);
    void WarpAgent(Vec3 position);
    /// A walk that was given a callback always ends with it, also when it is cancelled; a marker walk then still puts
    /// the character on its marker, which in turn cancels the newer walk.
    void WalkTo(CharacterMarker* marker, Callback onDone = {});
    void WalkTo(Vec3 markerPosition, Callback onDone = {});
    void StopWalking();
    /// One frame of following.
    void Follow(const PnC::Controllables::Controllable* follow);
    /// One frame of the stick.
    void Move(float x, float y);

    void Sleep();
    void WakeUp();
    void SayNo(Callback onDone = {});
    void CustomTrigger(const std::string& trigger, Callback onDone = {});
    /// Fires an animator trigger and calls back when the character is idle again, after a second at the least.
    void Trigger(const std::string& trigger, Callback onDone);
    Routine WaitForIdle(Callback onDone);

    void SetScale(float scale) { node().setLocalScale(Vec3(scale)); }
    /// Takes the drawing order and the ground from the zones at the character's place.
    void SetLayer();
    void SetLayer(int sortingOrder, const std::string& sortingLayerName);
    void SetAudioZone();
    void StartEmitting();
    void StopEmitting();

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override { SetLayer(); }
    void OnDestroy() override { StopFootsteps(); }

private:
    float ShareHidden(Vec3 place, const AgentWalker& leader) const;
    void StepAside(const AgentWalker& leader);
    Routine WalkToDo(Vec3 target, Callback onDone, bool mustComplete);
    void PrepareToWalk();
    bool TurnTowards(Vec3 target);
    void HeadFor(Vec3 target);
    void Arrive();
    void Park();
    void SteerByStick(Vec2 stick);
    void FaceStick(Vec2 stick);
    Vec3 Smoothed(Vec3 velocity) const;
    float WalkingSpeed(Vec3 direction) const;
    void CopyAgentPosition();
    void FindLayerZones();
    void ReportPosition();

    void UpdateSpeed();
    void UpdateFacing();
    void UpdateSounds();
    void UpdateAnimator();
    void SteerByPath();
    void UpdateScale();
    void StopFootsteps();
    void SendSurface();
    bool isIdle() const;

    Ref<CharacterMarker> currentMarker_;
    Ref<Flimmers::FlimmerAnimatorLayerChanger> mLayerChanger;
    int walkSerial = 0;  // every start, jump and stop raises it, which ends the walk before
    int surface_ = 0;
    bool autowalk_ = false;
    bool isRight_ = false;
    bool leaderWalked = false;  ///< as a follower last saw him
    int followWalk = -1;        ///< the walk that a follower set off on towards the leader
    bool isUp = false;
    bool isDown = false;
    bool lastRight = false;
    bool slowingDown = false;
    bool moveCommandThisFrame = false;
};

}  // namespace Tarnwick::Navigation
