#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/parameter_condition.h"

namespace Platform {

class CueSheet;
class Node;
class Puppet;

/// One state of an `Animator`: when it applies and what it shows.
struct AnimatorState {
    /// Throws `ContentError`.
    static AnimatorState Read(const std::string& name, const Data& written, Node& owner, const Puppet* puppet);

    /// Whether it comes by itself. Any other is the resting state or is reached by name.
    bool conditional() const { return !when.empty() || !trigger.empty(); }

    std::string name;
    ParameterCondition when;
    std::string trigger;
    /// The states it can follow; empty for all.
    std::vector<std::string> from;
    std::string next;
    /// It plays to its end unless a state above it applies, and is then left.
    bool once = false;
    bool loop = false;
    float speed = 1;

    std::string sequence;
    std::shared_ptr<const CueSheet> cues;
    bool hidden = false;
    double length = 0;
};

}  // namespace Platform
