#pragma once

#include "framework/core/prelude.h"
#include "framework/input/input_layer.h"

namespace Tarnwick::PnC::States {
class TimelineState;
}

namespace Tarnwick::PnC::Controllables {

/// Makes a pointer held anywhere count as a fixed push of the stick.
class ClickToMove : public Component {
public:
    static void Describe(Type<ClickToMove>& type);

    Controls::InputLayer inputLayer = Controls::InputLayer::PointAndClick;
    Vec2 movement{0};
    Ref<States::TimelineState> state;

protected:
    void OnFrame() override;
};

}  // namespace Tarnwick::PnC::Controllables
