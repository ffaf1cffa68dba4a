#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// Turns the raw position of one axis into the value that actions see.
struct AxisCalibration {
    float centre = 0;
    float deadZone = 0.15f;
    bool invert = false;

    /// 0 inside the dead zone, growing evenly from there to 1 at the end of the travel.
    float Apply(float raw) const;
};

/// The calibration of every axis of a pad.
struct CalibrationMap {
    std::vector<AxisCalibration> axes;

    std::string ToXml() const;
    /// Changes nothing and answers false when the text is not a calibration.
    bool ImportXml(std::string_view xml);
};

}  // namespace Platform
