/*
 * Corrects raw axis positions for an off-centre rest, a dead zone and a reversed direction, and
 * stores these settings as XML with one child for each axis, in order.
 */
#include "platform/input/mapping/calibration_map.h"

#include <algorithm>
#include <cmath>

#include "platform/input/mapping/xml.h"

namespace Platform {
namespace {

constexpr const char* kRootName = "CalibrationMap";
constexpr float kWidestDeadZone = 0.9f;

}  // namespace

// With centre 0 and dead zone 0.15, a raw 0.575 gives (0.575 - 0.15) / 0.85 = 0.5. The dead zone
// must stay below 1, or the divisor reaches zero.
float AxisCalibration::Apply(float raw) const {
    const float offset = raw - centre;
    const float travel = std::clamp((std::abs(offset) - deadZone) / (1 - deadZone), 0.f, 1.f);
    return (offset < 0) != invert ? -travel : travel;
}

std::string CalibrationMap::ToXml() const {
    XmlElement root(kRootName);
    for (const AxisCalibration& axis : axes) {
        XmlElement& element = root.children.emplace_back("Axis");
        element.Set("centre", axis.centre).Set("deadZone", axis.deadZone).Set("invert", axis.invert ? 1 : 0);
    }
    return root.ToText();
}

bool CalibrationMap::ImportXml(std::string_view xml) {
    const auto root = XmlElement::Parse(xml, kRootName);
    if (!root || root->children.size() != axes.size()) {
        return false;
    }
    // Axes are collected apart and moved in last, so a bad one halfway leaves the old calibration
    // whole. A missing "invert" reads as false.
    std::vector<AxisCalibration> read;
    for (const XmlElement& element : root->children) {
        const auto centre = element.number("centre", -1, 1);
        const auto deadZone = element.number("deadZone", 0, kWidestDeadZone);
        if (!centre || !deadZone) {
            return false;
        }
        read.push_back({*centre, *deadZone, element.integer("invert") == 1});
    }
    axes = std::move(read);
    return true;
}

}  // namespace Platform
