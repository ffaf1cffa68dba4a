#pragma once

#include "framework/core/prelude.h"

namespace Tarnwick::Controls {

/// Switches one component on, or off, in one kind of play. It never switches it back.
class ActiveByControlSystem : public Component {
public:
    PLATFORM_MEMBER_ENUM(AutoSetOptions, EnableOnGamepad, EnableOnMouseTouch, DisableOnGamepad, DisableOnMouseTouch);

    static void Describe(Type<ActiveByControlSystem>& type);

    AutoSetOptions autoSetOptions = AutoSetOptions::EnableOnGamepad;
    Ref<Component> comp;  ///< Its enabled flag is switched.
    Ref<Node> target;     ///< In place of `comp`: a whole node is switched.

    void Refresh();
    void SetEnabled(bool value);
    /// Done for a scene that names neither: takes the node's first other component and disables it, or else takes the
    /// node.
    void Reset();

protected:
    void OnLoaded() override;
    void OnEnable() override;
    void OnFirstFrame() override;

private:
    Routine RefreshWhenReady();
};

}  // namespace Tarnwick::Controls
