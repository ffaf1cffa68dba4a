#pragma once

#include "framework/ui/forward.h"

namespace Tarnwick::HUD {

/// Shows a timeline's time and marker, in debug mode only.
class TimelineLabel : public Component {
public:
    static void Describe(Type<TimelineLabel>& type);

    Ref<Timeline::TimelineController> timelineController;  ///< Unset: the scene's first.
    Ref<Label> time;
    Ref<Label> marker;

protected:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace Tarnwick::HUD
