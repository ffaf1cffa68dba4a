#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/parameter_condition.h"
#include "platform/assets/data.h"
#include "platform/scene/component.h"

namespace Platform {

class TimelineRun;
class Puppet;
struct AnimatorState;

/// A state machine over named parameters. Each state plays a sequence of a puppet, or cues that move nodes.
class Animator : public Component {
public:
    struct Parameter {
        enum class Kind { Bool, Int, Float, Trigger };

        std::string name;
        Kind kind = Kind::Bool;
        float value = 0;
        /// A trigger that a state has taken. It still reads as set until the next update.
        bool taken = false;
    };

    static void Describe(Type<Animator>& type);

    Animator();
    ~Animator() override;

    /// The first on or below the node unless given.
    Ref<Puppet> puppet;
    float blend = 0.12f;  // seconds
    float speed = 1;
    bool ignoreTimeScale = false;

    std::span<const Parameter> parameters() const { return parameters_; }
    bool Has(std::string_view parameter) const;

    // A value reads back at once. A parameter that does not exist reads as 0, and writing it does nothing.
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    /// It stays set until a state takes it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    bool IsTriggerSet(std::string_view name) const { return GetBool(name); }

    /// Starts the state from its beginning.
    void Play(std::string_view state);
    /// Both are empty before there is a state.
    std::string_view stateName() const;
    /// Also empty while the state plays no sequence.
    std::string_view sequenceName() const;

    /// One frame. The engine calls it.
    void Advance(float seconds);

protected:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DeclareParameters();
    void Declare(const std::string& name, Parameter::Kind kind, float value = 0);
    Parameter* FindParameter(std::string_view name);
    const AnimatorState* FindState(std::string_view name) const;
    bool Holds(const ParameterCondition& condition) const;
    bool TakeTrigger(const std::string& name);
    bool finished() const;
    const AnimatorState* ChooseState();
    bool Applies(const AnimatorState& state);
    void Enter(const AnimatorState& state);
    void RunCues(double seconds);

    Data writtenParameters;
    Data writtenStates;
    Data writtenFlip;

    std::vector<Parameter> parameters_;
    std::vector<AnimatorState> states;
    ParameterCondition flip;
    const AnimatorState* current = nullptr;
    double stateTime = 0;
    std::shared_ptr<TimelineRun> playback;
};

}  // namespace Platform
