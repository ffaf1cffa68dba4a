#pragma once

#include "framework/core/services/analytics/analytics_manager.h"

namespace Tarnwick::Analytics {

/// The game's only sink. It is switched off: nothing about the player leaves the machine.
class VellumAnalytic : public Component, public IAnalytics {
public:
    /// Keeps what an event's name may hold: ASCII letters, digits and the underscore.
    static std::string RemoveSpecialCharacters(std::string text);

    void Init() override {}
    void ReportEventInteraction(const PnC::Interactions::Interaction&) override { Decline(); }
    void ReportEvent(VeskEventType, const std::string&) override { Decline(); }
    void ReportCustomEvent(const std::string&) override { Decline(); }

private:
    static void Decline();
};

}  // namespace Tarnwick::Analytics
