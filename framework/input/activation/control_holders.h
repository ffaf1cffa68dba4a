#pragma once

#include <vector>

#include "framework/core/prelude.h"
#include "framework/input/input_scheme.h"

namespace Tarnwick::PnC::States {
class TimelineState;
}

namespace Tarnwick::Controls {

class ActiveByControlSystem;
class ActiveSceneNodeByControl;

/// Acts on every change of scheme from its first frame until it is first disabled.
/// It leaves the scene as authored until the first change.
class SchemeChangeHolder : public Component {
protected:
    void OnFirstFrame() override;
    void OnDisable() override;
    virtual void OnInputControlChange(Settings::InputScheme scheme) = 0;
};

/// Swaps two sets of `ActiveSceneNodeByControl` nodes.
class ActiveByControlHolder : public SchemeChangeHolder {
public:
    static void Describe(Type<ActiveByControlHolder>& type);

    std::vector<Ref<ActiveSceneNodeByControl>> mouseControlSystems;
    std::vector<Ref<ActiveSceneNodeByControl>> keyboardControlSystems;

    void NameObject() { node().setName("ActiveByControlHolder"); }

protected:
    void OnInputControlChange(Settings::InputScheme scheme) override;
};

/// Swaps two sets of nodes.
class ActiveByControlType : public SchemeChangeHolder {
public:
    static void Describe(Type<ActiveByControlType>& type);

    std::vector<Ref<Node>> MouseControlSystems;
    std::vector<Ref<Node>> KeybordControlSystems;

    void NameObject() { node().setName("ActiveByControlType"); }

protected:
    void OnInputControlChange(Settings::InputScheme scheme) override;
};

/// Refreshes a group of `ActiveByControlSystem`s, then re-enters those of the listed states that are active.
class ActiveByControlSystemHolder : public SchemeChangeHolder {
public:
    static void Describe(Type<ActiveByControlSystemHolder>& type);

    std::vector<Ref<ActiveByControlSystem>> mouseControlSystems;
    std::vector<Ref<ActiveByControlSystem>> keyboardControlSystems;
    std::vector<Ref<PnC::States::TimelineState>> refreshStates;

    void NameObject() { node().setName("ActiveByControlHolder"); }

protected:
    void OnInputControlChange(Settings::InputScheme scheme) override;
};

}  // namespace Tarnwick::Controls
