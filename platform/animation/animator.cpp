/*
 * Steps the state machines once a frame: a service calls `Advance` on the animators that joined
 * the roster when enabled, and this clears spent triggers, picks a state, moves the puppet and
 * then runs the cues. `OnLoaded` builds the states and parameters that `OnEnable` needs to pick
 * the first state. `current` points into `states`, so that vector must not grow or be reordered
 * once a state is entered. State changes go through `Enter`, whether `ChooseState` or a call of
 * `Play` asked for them.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <utility>

#include "platform/animation/animator_state.h"
#include "platform/clips/puppet.h"
#include "platform/scene/roster.h"
#include "platform/scene/type.h"
#include "platform/timeline/timeline_run.h"

namespace Platform {
namespace {

using Kind = Animator::Parameter::Kind;

struct Animators {
    Animators() {
        Engine::on(Phase::Animators).Add([] {
            Roster<Animator>::ForEach([](Animator& animator) {
                animator.Advance(animator.ignoreTimeScale ? Time::unscaledDelta() : Time::delta());
            });
        });
    }
};

}  // namespace

PLATFORM_SERVICE(Animators);
PLATFORM_TYPE(Animator, Component);

void Animator::Describe(Type<Animator>& type) {
    type.Field("parameters", &Animator::writtenParameters)
        .Field("states", &Animator::writtenStates)
        .Field("flip", &Animator::writtenFlip)
        .Field("puppet", &Animator::puppet)
        .Field("blend", &Animator::blend)
        .Field("speed", &Animator::speed)
        .Field("ignoreTimeScale", &Animator::ignoreTimeScale)
        .Operation("Play", &Animator::Play)
        .Operation("SetTrigger", &Animator::SetTrigger)
        .Operation("ResetTrigger", &Animator::ResetTrigger);
}

Animator::Animator() = default;
Animator::~Animator() = default;

bool Animator::Has(std::string_view parameter) const {
    return std::ranges::find(parameters_, parameter, &Parameter::name) != parameters_.end();
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = std::ranges::find(parameters_, name, &Parameter::name);
    return found == parameters_.end() ? 0 : found->value;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* parameter = FindParameter(name)) {
        parameter->value = value;
        // A trigger set again after a state took it in this frame counts as new: with `taken`
        // cleared, the next `Advance` does not zero it.
        parameter->taken = false;
    }
}

void Animator::Play(std::string_view state) {
    const AnimatorState* found = FindState(state);
    if (!found) return Log::Error("{}: the animator has no state '{}'", node().path(), state);
    Enter(*found);
}

std::string_view Animator::stateName() const {
    return current ? current->name : std::string_view();
}

std::string_view Animator::sequenceName() const {
    return current ? current->sequence : std::string_view();
}

void Animator::Advance(float seconds) {
    // Comes before the choice, so a trigger taken last frame cannot start a second state now. One
    // that no state took keeps its value.
    for (Parameter& parameter : parameters_) {
        if (std::exchange(parameter.taken, false)) parameter.value = 0;
    }
    if (const AnimatorState* chosen = ChooseState()) Enter(*chosen);
    if (!current) return;

    const float step = seconds * speed * current->speed;
    if (puppet) {
        // An empty condition always holds, so without this test a puppet with no `flip` would be
        // turned.
        if (!flip.empty()) puppet->flipped = Holds(flip);
        puppet->Advance(step);
    }
    RunCues(step);
}

void Animator::OnLoaded() {
    if (!puppet) puppet = node().FindBelow<Puppet>(Search::IncludeInactive);
    for (const auto& [name, state] : writtenStates.entries()) {
        states.push_back(AnimatorState::Read(name, state, node(), puppet));
    }
    // A puppet that no state speaks of is only a passenger on a node that the cues move.
    const auto usesPuppet = [](const AnimatorState& state) { return !state.sequence.empty() || state.hidden; };
    if (!writtenFlip && std::ranges::none_of(states, usesPuppet)) puppet = nullptr;
    if (puppet) puppet->driven = true;
    flip = ParameterCondition(writtenFlip);
    // Must follow the reading of `flip` and the states, whose conditions name parameters too.
    DeclareParameters();

    // A second pass, since a state may name one that is written further down.
    for (const AnimatorState& state : states) {
        std::vector<std::string> names = state.from;
        if (!state.next.empty()) names.push_back(state.next);
        for (const std::string& name : names) {
            if (!FindState(name)) writtenStates[state.name].Fail("unknown state '" + name + "'");
        }
    }
}

void Animator::OnEnable() {
    Roster<Animator>::Join(*this);
    if (current) return;
    if (const AnimatorState* first = ChooseState()) {
        Enter(*first);
        // Cues of a resting first state run to their end at once, so it appears already settled. A
        // state with `loop` or `once` plays from 0 instead.
        if (first->cues && !first->loop && !first->once) RunCues(first->length);
    }
}

void Animator::OnDisable() {
    Roster<Animator>::Leave(*this);
    if (playback) playback->NotifyStop();
}

// The first declaration of a name wins, so the written parameters come first and keep their kind
// and value over what conditions imply. The text decides the kind: `3` is an Int, `3.0` a Float,
// `false` a Bool of 0.
void Animator::DeclareParameters() {
    for (const auto& [name, value] : writtenParameters.entries()) {
        const std::string& text = value.text();
        if (text == "trigger") {
            Declare(name, Kind::Trigger);
        } else if (text == "true" || text == "false") {
            Declare(name, Kind::Bool, text == "true" ? 1 : 0);
        } else {
            Declare(name, text.find('.') == std::string::npos ? Kind::Int : Kind::Float, value.As<float>());
        }
    }

    const auto declareTerms = [this](const ParameterCondition& condition) {
        for (const auto& term : condition.terms()) {
            Declare(term.parameter, term.test == ParameterCondition::Test::IsSet ? Kind::Bool : Kind::Float);
        }
    };
    declareTerms(flip);
    for (const AnimatorState& state : states) {
        if (!state.trigger.empty()) Declare(state.trigger, Kind::Trigger);
        declareTerms(state.when);
    }
}

void Animator::Declare(const std::string& name, Kind kind, float value) {
    if (!Has(name)) parameters_.push_back({name, kind, value});
}

Animator::Parameter* Animator::FindParameter(std::string_view name) {
    const auto found = std::ranges::find(parameters_, name, &Parameter::name);
    return found == parameters_.end() ? nullptr : &*found;
}

const AnimatorState* Animator::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &AnimatorState::name);
    return found == states.end() ? nullptr : &*found;
}

bool Animator::Holds(const ParameterCondition& condition) const {
    return condition.Holds([this](const std::string& name) { return GetFloat(name); });
}

// Succeeds once per setting: the first call marks the trigger, and a later one in the same frame
// gets false though the value still reads as set.
bool Animator::TakeTrigger(const std::string& name) {
    Parameter* trigger = FindParameter(name);
    return trigger && trigger->value != 0 && !std::exchange(trigger->taken, true);
}

bool Animator::finished() const {
    return current && current->once && stateTime >= current->length;
}

/// The state to enter now, or null to stay.
const AnimatorState* Animator::ChooseState() {
    // The order of `states` is their priority. The walk ends at the current state while that plays
    // as `once` or its condition holds, so only states above can interrupt it. A resting state
    // lets the walk go on to those below.
    for (const AnimatorState& state : states) {
        if (&state != current) {
            if (Applies(state)) return &state;
        } else if (!finished() && (state.once || (state.conditional() && Holds(state.when)))) {
            TakeTrigger(state.trigger);  // firing it again does not start the state over
            return nullptr;
        } else if (finished() && !state.next.empty()) {
            return FindState(state.next);
        }
    }
    // Nothing applied. An unfinished state without a condition stays; one that has finished, or
    // whose condition lapsed, gives way to the first state without a condition.
    if (current && !current->conditional() && !finished()) return nullptr;
    const auto resting = std::ranges::find_if_not(states, &AnimatorState::conditional);
    return resting == states.end() ? nullptr : &*resting;
}

// The trigger is tested last because the test uses it up: a state barred by `when` or `from` must
// leave it for another.
bool Animator::Applies(const AnimatorState& state) {
    if (!state.conditional() || !Holds(state.when)) return false;
    if (!state.from.empty() && std::ranges::find(state.from, stateName()) == state.from.end()) return false;
    return state.trigger.empty() || TakeTrigger(state.trigger);
}

void Animator::Enter(const AnimatorState& state) {
    if (puppet) {
        puppet->hidden = state.hidden;
        if (!state.sequence.empty()) {
            if (current) puppet->BlendFromHere(blend);
            puppet->setWrap(state.loop ? Puppet::Wrap::Loop : Puppet::Wrap::Once);
            puppet->SetSequence(state.sequence, true);
        }
    }
    if (playback) playback->NotifyStop();
    current = &state;
    stateTime = 0;
    playback = state.cues ? std::make_shared<TimelineRun>(*state.cues) : nullptr;
    // Comes last, when the new state is fully in place, since a cue may enter another. The local
    // copy keeps this run alive if that replaces `playback`.
    if (const auto running = playback) running->Evaluate({.jumped = true});
}

void Animator::RunCues(double seconds) {
    // Time counts on even without cues, because `finished` compares it with the length.
    const double previous = std::exchange(stateTime, stateTime + seconds);
    const auto running = playback;  // a cue may change the state
    if (!running) return;

    const double length = current->cues->duration();
    if (previous < length) running->Evaluate({std::min(stateTime, length), previous, static_cast<float>(seconds)});
    // With a length of 2, a step of 0.3 from 1.9 evaluates up to 2, then wraps to 0.2 and
    // evaluates again from before 0, so that the very start is covered too. If a cue changed the
    // state, `stateTime` belongs to the new one and is left alone.
    if (running == playback && current->loop && length > 0 && stateTime >= length) {
        constexpr double kBeforeTheStart = -1;
        stateTime = std::fmod(stateTime, length);
        running->Evaluate({stateTime, kBeforeTheStart});
    }
}

}  // namespace Platform
