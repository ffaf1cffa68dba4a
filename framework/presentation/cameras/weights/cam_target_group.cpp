/*
 * The weights of a platform target group are refreshed here from the character's distance. Each
 * CamData eases its own weight, and CamTargetGroup copies the results into the group by index.
 * CamDatas therefore runs parallel to the group's targets, whose order and number must not change
 * after OnCreate.
 */
#include "framework/presentation/cameras/weights/cam_target_group.h"

#include "framework/scene/navigation/agent_walker.h"
#include "platform/cameras/target_group.h"
#include "platform/scene/type.h"

namespace Tarnwick::Utils {

PLATFORM_TYPE(CamData, Component);
PLATFORM_TYPE(CamTargetGroup, Component);

void CamData::Describe(Type<CamData>& type) {
    type.Field("minDistance", &CamData::minDistance)
        .Field("maxDistance", &CamData::maxDistance)
        .Field("camTargetGroup", &CamData::camTargetGroup)
        .Field("factor", &CamData::factor)
        .Field("spring", &CamData::spring);
}

float CamData::GetWeight() const {
    constexpr float kLeastWeight = 0.01f;
    // Easing towards zero never quite arrives, so small products are cut off: weight 0.015 with
    // factor 0.5 gives 0.0075, which counts as 0.
    return weight * factor < kLeastWeight ? 0 : weight * factor;
}

void CamData::OnFrame() {
    distance = glm::distance(Vec2(node().position()), Vec2(camTargetGroup->agentWalker->trans().position()));
    // Between distances of 100 and 300, a character 150 away asks for 0.75. With spring 1 and a
    // frame of 0.02 s, a weight of 0 rises by 2% of that gap, to 0.015.
    weight = Lerp(weight, 1 - InverseLerp(minDistance, maxDistance, distance), spring * Time::delta());
}

void CamTargetGroup::Describe(Type<CamTargetGroup>& type) {
    type.Field("agentWalker", &CamTargetGroup::agentWalker);
}

void CamTargetGroup::OnCreate() {
    cambrelTargetGroup = node().Get<TargetGroup>();
    for (const TargetGroup::Target& target : cambrelTargetGroup->targets) {
        const Ref<CamData>& data = CamDatas.emplace_back(target.node->Get<CamData>());
        if (!data->camTargetGroup) data->camTargetGroup = this;
    }
}

void CamTargetGroup::OnFrame() {
    auto& targets = cambrelTargetGroup->targets;
    for (std::size_t i = 0; i < CamDatas.size(); ++i) targets[i].weight = CamDatas[i]->GetWeight();
    // This has to follow the loop, which would otherwise overwrite the fallback weight.
    if (cambrelTargetGroup->isEmpty() && !targets.empty()) targets.front().weight = 1;
}

}  // namespace Tarnwick::Utils
