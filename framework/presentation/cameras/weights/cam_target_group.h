#pragma once

#include <vector>

#include "framework/core/prelude.h"

namespace Platform {
class TargetGroup;
}

namespace Tarnwick::Navigation {
class AgentWalker;
}

namespace Tarnwick::Utils {

class CamTargetGroup;

/// A camera target that draws the view more strongly as the character comes near.
class CamData : public Component {
public:
    static void Describe(Type<CamData>& type);

    float minDistance = 0;               ///< full weight within it
    float maxDistance = 0;               ///< none beyond it
    Ref<CamTargetGroup> camTargetGroup;  ///< the group that lists it unless set
    float factor = 1;
    float spring = 1;

    float weight = 0;
    float distance = 0;

    float GetWeight() const;

protected:
    void OnFrame() override;
};

/// Weighs the target group on its node by the `CamData` of each target.
class CamTargetGroup : public Component {
public:
    static void Describe(Type<CamTargetGroup>& type);

    Ref<Navigation::AgentWalker> agentWalker;

    Ref<TargetGroup> cambrelTargetGroup;
    std::vector<Ref<CamData>> CamDatas;

protected:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace Tarnwick::Utils
