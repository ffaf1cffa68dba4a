#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/object.h"
#include "platform/time/time.h"

namespace Platform {

class Cue;
class Director;
class Node;

/// No frame steps over a cue of this length, even when the game runs at triple speed.
inline constexpr double kShortestCue = 3 * Time::kLongestFrame + 0.02;

/// One evaluation of a timeline.
struct TimelineFrame {
    double time = 0;
    /// Where the playhead has run from; the same as `time` when it was put here.
    double previousTime = 0;
    float delta = 0;
    /// The playhead was put here, as it is on the first evaluation.
    bool jumped = false;
    std::uint64_t id = 0;
    /// Null when an animator's state runs the cues.
    Director* director = nullptr;
};

/// A cue while its timeline runs. Each run gets fresh behaviours.
class CueBehaviour {
public:
    virtual ~CueBehaviour() = default;

    const Cue& cue() const { return *cue_; }
    /// 0 away from the playhead, 1 under it, and in between while the cue fades.
    float weight() const { return weight_; }

    /// The playhead has come into the cue, by whatever road.
    virtual void OnEnter(const TimelineFrame&) {}
    /// At every evaluation under the playhead, before any mixer.
    virtual void OnFrame(const TimelineFrame&) {}
    virtual void OnExit(const TimelineFrame&) {}
    /// The director has been paused or stopped. Resuming does not enter the cue again.
    virtual void OnStop() {}

private:
    friend class TimelineRun;

    const Cue* cue_ = nullptr;
    float weight_ = 0;
    bool inside = false;
};

/// Something that a track does during [start, end).
class Cue {
public:
    /// How a cue takes its place in a segment's script.
    enum class Pace {
        Action,     ///< takes `length`, and the script waits for it
        Alongside,  ///< takes `length`; the script goes on, but the segment waits for it
        Moment,     ///< lasts `kShortestCue`, and the script goes on
        Lasting     ///< holds until the track's next cue or the segment's end, and the script goes on
    };

    virtual ~Cue() = default;
    virtual std::unique_ptr<CueBehaviour> CreateBehaviour() const;

    double end() const { return start + length; }

    // Set by the track that reads the cue. Cues of one kind with the same target and lane share a track.
    Ref<Node> target;
    std::string lane;
    Pace pace = Pace::Moment;
    double length = 0;
    /// Seconds into its own material at which the cue begins.
    double clipIn = 0;
    /// A playhead that runs right over the cue still enters and leaves it.
    bool neverSkipped = false;
    std::string displayName;

    // Set by the loader.
    double start = 0;
    double fadeIn = 0;
    double fadeOut = 0;
    /// "scenes/forest.yaml:12"
    std::string where;
};

/// A cue whose behaviours are copies of one that holds the authored settings.
template <class Behaviour>
class CueOf : public Cue {
public:
    std::unique_ptr<CueBehaviour> CreateBehaviour() const override { return std::make_unique<Behaviour>(settings); }

    Behaviour settings;
};

}  // namespace Platform
