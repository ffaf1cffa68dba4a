/*
 * Fans each report out to a shared list of sinks. The manager fills that list when it is created
 * and initialises the sinks on its first frame. The reporting methods are static and read the list
 * directly, so they can be called with no manager present.
 */
#include "framework/core/services/analytics/analytics_manager.h"

#include "framework/core/singleton.h"
#include "platform/scene/type.h"

namespace Tarnwick::Analytics {

PLATFORM_TYPE(AnalyticsManager, Component);

auto AnalyticsManager::sinks() {
    // A sink destroyed since the list was filled reads as null and is passed over.
    return analyticsArray | std::views::filter([](const Ref<IAnalytics>& sink) { return sink != nullptr; });
}

AnalyticsManager* AnalyticsManager::S() {
    return Utils::Registered<AnalyticsManager>::instance;
}

void AnalyticsManager::OnCreate() {
    // A second manager leaves before it can replace the list of sinks.
    if (!Utils::Registered<AnalyticsManager>::Claim(this)) return Destroy();
    const std::vector<IAnalytics*> found = Scenes::FindAll<IAnalytics>();
    analyticsArray.assign(found.begin(), found.end());
}

void AnalyticsManager::OnFirstFrame() {
    // Keeps a manager that lost the claim from initialising the sinks again.
    if (S() != this) return;
    for (IAnalytics* sink : sinks()) sink->Init();
}

void AnalyticsManager::ReportEvent(VeskEventType eventName, const std::string& item) {
    for (IAnalytics* sink : sinks()) sink->ReportEvent(eventName, item);
}

void AnalyticsManager::ReportEventInteraction(const PnC::Interactions::Interaction& interaction) {
    for (IAnalytics* sink : sinks()) sink->ReportEventInteraction(interaction);
}

void AnalyticsManager::ReportCustomEvent(const std::string& eventName) {
    for (IAnalytics* sink : sinks()) sink->ReportCustomEvent(eventName);
}

}  // namespace Tarnwick::Analytics
