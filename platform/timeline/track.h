#pragma once

#include <memory>
#include <ranges>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"
#include "platform/timeline/cue.h"

namespace Platform {

class CueLine;
class Track;

/// The part of a running track that sees all of its cues.
class TrackMixer {
public:
    virtual ~TrackMixer() = default;

    /// At every evaluation, also with no cue under the playhead.
    virtual void OnFrame(const TimelineFrame&) {}

    const Track& track() const { return *track_; }

    /// One behaviour for each cue of the track, in the order of their starts.
    template <class Behaviour = CueBehaviour>
    auto inputs() const {
        return inputs_ |
               std::views::transform([](auto& input) -> Behaviour& { return static_cast<Behaviour&>(*input); });
    }

    /// The first input with a weight, or null.
    template <class Behaviour = CueBehaviour>
    Behaviour* FirstWeighted() const {
        for (Behaviour& input : inputs<Behaviour>()) {
            if (input.weight() > 0) return &input;
        }
        return nullptr;
    }

private:
    friend class TimelineRun;

    const Track* track_ = nullptr;
    std::vector<std::unique_ptr<CueBehaviour>> inputs_;
};

/// The cues of one kind for one target. A subclass entered with `PLATFORM_TYPE(T, Track)` is found by its verbs.
class Track : public Object {
public:
    Track() = default;
    Track(const Track&) = delete;
    Track& operator=(const Track&) = delete;

    /// The first keys of the lines that this kind of track reads.
    virtual std::vector<std::string_view> verbs() const = 0;
    /// Makes a cue of a line. The loader reads the line's timing, and then gives the cue to the track of its target.
    virtual std::unique_ptr<Cue> ReadCue(CueLine& line) const = 0;
    /// For each run, before the cues' behaviours are made.
    virtual std::unique_ptr<TrackMixer> CreateMixer();

    /// Whether its cues take `fadeIn` and `fadeOut`.
    virtual bool blends() const { return false; }
    /// Whether only one cue can act at a time. The loader then lets each have its turn.
    virtual bool exclusive() const { return false; }
    /// What follows a segment's own cues in place of the standing ones; null to let those return.
    virtual std::unique_ptr<Cue> CreateFiller() const { return nullptr; }
    /// Lower runs earlier.
    virtual int order() const { return 0; }

    /// The target's component, or null.
    template <class T>
    T* binding() const {
        return target ? target->Get<T>() : nullptr;
    }

    Ref<Node> target;
    std::string lane;
    /// In the order of their starts.
    std::vector<std::unique_ptr<Cue>> cues;
};

}  // namespace Platform
