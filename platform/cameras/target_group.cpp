/*
 * Moves its node each late frame to the weighted mean position of its targets, from those that
 * `Counts` accepts; `isEmpty` uses the same test, so both agree.
 */
#include "platform/cameras/target_group.h"

#include "platform/scene/type.h"

namespace Platform {

PLATFORM_TYPE(TargetGroup, Component);

namespace {

// Dropping negative weights too means that the total can't cancel out to zero.
bool Counts(const TargetGroup::Target& target) {
    return target.node && target.weight > 0;
}

}  // namespace

void TargetGroup::Target::Describe(Type<Target>& type) {
    type.Field("node", &Target::node).Field("weight", &Target::weight).ShortForm("node");
}

void TargetGroup::Describe(Type<TargetGroup>& type) {
    type.Field("targets", &TargetGroup::targets).ShortForm("targets");
}

bool TargetGroup::isEmpty() const {
    return std::ranges::none_of(targets, Counts);
}

void TargetGroup::OnLateFrame() {
    Vec3 sum(0);
    float total = 0;
    for (const Target& target : targets | std::views::filter(Counts)) {
        sum += target.node->position() * target.weight;
        total += target.weight;
    }
    // Weight 1 at x 0 and weight 3 at x 100 give x 75.
    if (total > 0) node().setPosition(sum / total);
}

}  // namespace Platform
