#pragma once

#include "framework/core/prelude.h"

namespace Tarnwick::Performancer {

/// Switches the frame rate and the loading priority between four profiles.
class PerformanceMan : public Component {
public:
    /// `Init` is the state before the first profile, and no profile itself.
    PLATFORM_MEMBER_ENUM(State, Normal, High, Loading, Pan, Init);

    static void Describe(Type<PerformanceMan>& type);

    static PerformanceMan* S();

    Event<State> onStateChange;
    State state = State::Init;

    void SetPerformance(State next);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace Tarnwick::Performancer
