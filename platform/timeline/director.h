#pragma once

#include <cstdint>
#include <memory>

#include "platform/assets/data.h"
#include "platform/scene/component.h"

namespace Platform {

class CueSheet;
class TimelineRun;

/// Plays a timeline: named segments of cues, laid end to end.
class Director : public Component {
public:
    /// A manual director moves only when it is told to.
    PLATFORM_MEMBER_ENUM(UpdateMode, GameTime, Manual);
    PLATFORM_MEMBER_ENUM(End, Hold, Loop, Stop);

    static void Describe(Type<Director>& type);

    Director();
    ~Director() override;

    Data segments;
    /// In place of `segments`, when there is only one.
    Data cues;
    Data standing;
    bool playOnWake = true;
    UpdateMode updateMode = UpdateMode::GameTime;
    End end = End::Hold;
    float speed = 1;

    /// Read from the fields above on first use.
    CueSheet& sheet();
    double duration();

    double time() const { return time_; }
    /// Neither evaluates nor plays. The next evaluation is at exactly this time, also when it is set during one.
    void setTime(double time);

    bool isPlaying() const { return playing; }
    /// Whether the behaviours exist: from playing or evaluating until `Stop`.
    bool isRunning() const { return playback != nullptr; }

    void Play();
    /// Keeps the behaviours, and tells them.
    void Pause();
    /// Rewinds and drops the behaviours.
    void Stop();
    /// Shows the current time at once.
    void Evaluate();
    /// One frame of play. The engine calls it for directors on game time.
    void Advance(float seconds);

protected:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EvaluateFrom(double previousTime, float delta);
    void PassTheEnd(double previousTime, float delta);

    std::unique_ptr<CueSheet> sheet_;
    std::shared_ptr<TimelineRun> playback;
    double time_ = 0;
    std::uint64_t evaluations = 0;
    bool jumped = true;
    bool playing = false;
    /// It was playing when it was disabled, and starts again when it is enabled.
    bool interrupted = false;
    bool evaluating = false;
    bool pausedWhileEvaluating = false;
};

}  // namespace Platform
