#pragma once

#include <chrono>
#include <cstdint>
#include <limits>

/// The three clocks. The scaled and the unscaled one count seconds since the start and stand still within a frame.
namespace Platform::Time {

inline constexpr float kPhysicsStep = 0.02f;
/// A longer frame counts as this long, so that a hitch steps over little.
inline constexpr float kLongestFrame = 0.1f;

/// Game time: it follows `scale`. Within a physics step `delta` is the step's length.
double now();
float delta();
float scale();
void setScale(float scale);

double unscaledNow();
float unscaledDelta();

int frameCount();

/// The wall clock counts 100 ns ticks of local time since the first of January of the year 1.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// A local date and time. The default is the earliest there is.
struct Date {
    Ticks ticks{0};

    /// The end of the year 9999. Any two dates subtract without overflow.
    static constexpr Date Latest() { return {Ticks(3'155'378'975'999'999'999)}; }

    auto operator<=>(const Date&) const = default;
};

Date wall();
/// Wall-clock seconds since `date`; negative when it lies ahead.
double SecondsSince(Date date);

/// A moment on the unscaled clock, which runs with the steady clock of the system and goes on while the game is
/// paused. Spans are measured in these: the wall clock may be set back, or move an hour with the season. The default
/// lies before every other moment.
struct Moment {
    double seconds = -std::numeric_limits<double>::infinity();

    static Moment Now() { return {unscaledNow()}; }
    /// After every other moment.
    static constexpr Moment Never() { return {std::numeric_limits<double>::infinity()}; }

    auto operator<=>(const Moment&) const = default;
};

/// Seconds since `moment`; negative when it lies ahead, and infinite since the default.
inline double SecondsSince(Moment moment) {
    return Moment::Now().seconds - moment.seconds;
}

/// The state behind the functions above. The engine advances it; tests may set the date.
class Clocks {
public:
    Clocks();

    void BeginFrame(double seconds);
    /// Takes one step's time from what is owed to physics; false when there is not enough.
    bool BeginPhysicsStep();
    void EndPhysicsSteps() { inPhysicsStep = false; }

    double scaled = 0;
    double unscaled = 0;
    float scaledDelta = 0;
    float realDelta = 0;
    float timeScale = 1;
    int frames = 0;
    bool inPhysicsStep = false;
    /// The wall clock of a run under simulated time.
    Date simulatedDate;

private:
    double owedToPhysics = 0;
};

}  // namespace Platform::Time
