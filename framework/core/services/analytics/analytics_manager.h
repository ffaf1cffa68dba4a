#pragma once

#include <string>
#include <vector>

#include "framework/core/declarations.h"

namespace Tarnwick::Analytics {

PLATFORM_ENUM(VeskEventType, startLevel = 0, finishLevel = 1, Interaction = 5);

/// A component that reports go to.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void Init() = 0;
    virtual void ReportEventInteraction(const PnC::Interactions::Interaction& interaction) = 0;
    virtual void ReportEvent(VeskEventType eventName, const std::string& item) = 0;
    virtual void ReportCustomEvent(const std::string& eventName) = 0;
};

/// Hands each report to every sink that was active when the manager was created. Without one, reports go nowhere.
class AnalyticsManager : public Component {
public:
    static AnalyticsManager* S();

    static void ReportEvent(VeskEventType eventName, const std::string& item);
    static void ReportEventInteraction(const PnC::Interactions::Interaction& interaction);
    static void ReportCustomEvent(const std::string& eventName);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    /// The sinks outlive the manager, each until it is itself destroyed.
    static inline std::vector<Ref<IAnalytics>> analyticsArray;

    static auto sinks();
};

/// The hook for a publisher's own statistics. This game sends none.
namespace AnalyticsMan {
inline void Send(const std::string& /*analyticsEventName*/) {}
}  // namespace AnalyticsMan

}  // namespace Tarnwick::Analytics
