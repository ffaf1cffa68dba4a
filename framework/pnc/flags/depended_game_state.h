#pragma once

#include <vector>

#include "framework/pnc/interactions/conditional.h"

namespace Tarnwick::PnC::GameEvents {

/// Keeps a component enabled, or a node active, exactly while its conditions hold. Its own node must start active.
class DependedGameState : public Component {
public:
    static void Describe(Type<DependedGameState>& type);

    /// With neither this nor `nodeToAffect`, it switches its own node.
    Ref<Component> toAffect;
    Ref<Node> nodeToAffect;
    std::vector<Interactions::Conditional> conditions;

    bool IsConditionsOk() const;
    void SetEnabled(bool on);
    void TryUpdateState() { SetEnabled(IsConditionsOk()); }
    /// For authoring: takes the first other component of its node as `toAffect`, and disables it.
    void Reset();

protected:
    void OnCreate() override;
    void OnFirstFrame() override { TryUpdateState(); }
};

}  // namespace Tarnwick::PnC::GameEvents
