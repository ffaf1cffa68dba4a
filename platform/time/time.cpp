/*
 * Keeps the game's clocks: the free functions work on the engine's one `Clocks` object, which
 * `BeginFrame` moves forward. Physics steps then draw on the scaled time that frames have added,
 * until too little is left for another.
 */
#include "platform/time/time.h"

#include <algorithm>
#include <ctime>

#include "platform/core/engine.h"

namespace Platform::Time {
namespace {

using namespace std::chrono;

constexpr sys_days kFirstDay = year(1) / January / 1;
constexpr sys_days kSimulatedStart = year(2024) / June / 21;

Clocks& clocks() {
    return Engine::Get<Clocks>();
}

Date LocalNow() {
    const auto now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    // The difference is in UTC; the zone's offset, such as 7200 seconds for two hours east, makes
    // it local.
    return {time_point_cast<Ticks>(now) - kFirstDay + seconds(local.tm_gmtoff)};
}

}  // namespace

double now() {
    return clocks().scaled;
}
float delta() {
    return clocks().inPhysicsStep ? kPhysicsStep : clocks().scaledDelta;
}
float scale() {
    return clocks().timeScale;
}
void setScale(float scale) {
    // A negative scale becomes 0, so game time never runs backwards.
    clocks().timeScale = std::max(scale, 0.0f);
}
double unscaledNow() {
    return clocks().unscaled;
}
float unscaledDelta() {
    return clocks().realDelta;
}
int frameCount() {
    return clocks().frames;
}

Date wall() {
    return Engine::options().simulatedTime ? clocks().simulatedDate : LocalNow();
}
double SecondsSince(Date date) {
    return duration<double>(wall().ticks - date.ticks).count();
}

Clocks::Clocks() : simulatedDate{kSimulatedStart - kFirstDay} {}

void Clocks::BeginFrame(double seconds) {
    const double step = std::min<double>(seconds, kLongestFrame);
    realDelta = static_cast<float>(step);
    scaledDelta = static_cast<float>(step * timeScale);
    unscaled += step;
    scaled += step * timeScale;
    owedToPhysics += step * timeScale;
    // Takes the whole frame: after 0.25 s the date moves by 0.25, the unscaled clock only by 0.1.
    simulatedDate.ticks += round<Ticks>(duration<double>(seconds));
    ++frames;
}

bool Clocks::BeginPhysicsStep() {
    // With 0.05 s owed, two calls return true and the third false, which also clears the flag;
    // 0.01 s is kept for later.
    inPhysicsStep = owedToPhysics >= kPhysicsStep;
    if (inPhysicsStep) owedToPhysics -= kPhysicsStep;
    return inPhysicsStep;
}

}  // namespace Platform::Time
