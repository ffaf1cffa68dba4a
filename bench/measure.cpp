/*
 * Reads the kernel's clocks and memory counters, and times pictures drawn on request. An Easel
 * takes the engine's drawing handlers for itself, so engine frames go by without a picture until
 * Draw calls those handlers. The medians repeat Draw and pass their samples to Quantile.
 */
#include "bench/measure.h"

#include <algorithm>
#include <ctime>
#include <fstream>

#include <GLES3/gl3.h>

#include "tests/drive/core/driver.h"

namespace Bench {
namespace {

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Skips word by word to `field`, which must carry its colon, and reads the number after it. The
// kernel counts in kB, so 2048 gives 2. A field that is not there gives 0.
double StatusMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word && word != field;) {
    }
    status >> kilobytes;
    return kilobytes / 1024;
}

}  // namespace

double WallMs() {
    return Milliseconds(CLOCK_MONOTONIC);
}
double ThreadMs() {
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}
double ProcessMs() {
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}
double ResidentMb() {
    return StatusMb("VmRSS:");
}
double PeakMb() {
    return StatusMb("VmHWM:");
}

// Sorts its own copy and rounds the index down: of 20 values, 0.9 gives index 17 (0.9 * 19 =
// 17.1). No values give 0.
double Quantile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

Platform::EngineOptions WindowOptions(const std::filesystem::path& dataDir) {
    Platform::EngineOptions options = Drive::Driver::Options();
    options.headless = false;
    options.dataDir = dataDir;
    return options;
}

// Leaves the engine's event empty and does not give it back, so the engine must have its drawing
// registered by now.
Easel::Easel() : draw(std::exchange(Platform::Engine::on(Platform::Phase::Draw), {})) {}

double Easel::Draw() const {
    const double start = WallMs();
    draw();
    // Waits for GL to finish; without it the time would cover little more than handing over the
    // commands.
    glFinish();
    return WallMs() - start;
}

double Easel::MedianDraw(int times) const {
    std::vector<double> samples(times);
    std::ranges::generate(samples, [this] { return Draw(); });
    return Quantile(samples, 0.5);
}

double Easel::MedianWork(int times) const {
    std::vector<double> samples(times);
    std::ranges::generate(samples, [this] {
        const double start = ProcessMs();
        Draw();
        return ProcessMs() - start;
    });
    return Quantile(samples, 0.5);
}

}  // namespace Bench
