/*
 * Looks up a component's `kind` in a table of failed casts before casting; the table grows only
 * when a cast fails.
 */
#include "platform/scene/matcher.h"

#include "platform/scene/component.h"

namespace Platform {

void* Matcher::operator()(Component& component) {
    if (component.kind < rejected.size() && rejected[component.kind]) return nullptr;
    if (void* match = cast(&component)) return match;
    if (component.kind >= rejected.size()) rejected.resize(component.kind + 1);
    rejected[component.kind] = true;
    return nullptr;
}

}  // namespace Platform
