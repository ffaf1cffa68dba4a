/*
 * Accepts analytics reports and drops them, logging a line for each.
 */
#include "framework/core/services/analytics/vellum_analytic.h"

#include <locale>

#include "platform/scene/type.h"

namespace Tarnwick::Analytics {

PLATFORM_TYPE(VellumAnalytic, Component);

std::string VellumAnalytic::RemoveSpecialCharacters(std::string text) {
    // The classic locale keeps the result independent of the machine's language: "Door #2_a"
    // becomes "Door2_a".
    std::erase_if(text, [](char c) { return c != '_' && !std::isalnum(c, std::locale::classic()); });
    return text;
}

void VellumAnalytic::Decline() {
    Log::Info("Analytics are switched off");
}

}  // namespace Tarnwick::Analytics
