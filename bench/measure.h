#pragma once

#include <filesystem>
#include <vector>

#include "platform/core/engine.h"

namespace Bench {

/// Milliseconds on a steady clock, of this thread's own work, and of the work of all the process's threads, the
/// graphics driver's among them.
double WallMs();
double ThreadMs();
double ProcessMs();

/// Megabytes that the process holds now, and has held at the most.
double ResidentMb();
double PeakMb();

/// 0.5 gives the median.
double Quantile(std::vector<double> values, double share);

/// A real window of 1280 x 720 on simulated clocks.
Platform::EngineOptions WindowOptions(const std::filesystem::path& dataDir);

/// Takes drawing out of the running engine's frames, to be done and timed on request.
class Easel {
public:
    Easel();

    /// Milliseconds until the picture is finished.
    double Draw() const;
    double MedianDraw(int times) const;
    /// Milliseconds of work of all threads for a picture, the median of `times`.
    double MedianWork(int times) const;

private:
    Platform::Event<> draw;
};

}  // namespace Bench
