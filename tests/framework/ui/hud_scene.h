/*
 * Gives the UI tests a loaded level with its HUD, and short calls to look things up, jump to a
 * marker and touch a node. Jump and Touch run the scene as they work, so game time passes in each
 * call.
 */
#pragma once

#include <gtest/gtest.h>

#include "framework/pnc/flags/game_event.h"
#include "framework/pnc/timeline/timeline_controller.h"
#include "framework/ui/hud/hud.h"
#include "framework/ui/play_state.h"
#include "platform/ui/events/ui_events.h"
#include "tests/framework/input/input_scene.h"

namespace Tarnwick {

/// The fixture level with the game's own HUD, settled in its first state.
class HudScene : public Controls::InputScene {
public:
    explicit HudScene(EngineOptions options = Options())
        : InputScene(R"(
- {name: Lasting, SonikAudioManager: {}, LocalizationManager: {}, SceneLoader: {}, DontDestory: {}}
)",
                     std::move(options)) {
        Load("hud_level");
        Run(0.5);
    }

    HUD::Hud& hud() const { return Find<HUD::Hud>(); }
    PnC::GameEvents::GameEvent& Flag(std::string_view name) const { return Find<PnC::GameEvents::GameEvent>(name); }
    bool Shown(std::string_view path) const { return Get(path).activeInHierarchy(); }

    void Jump(std::string_view marker) {
        // The extra 0.3 s lets the scene and HUD follow the change, so callers do not see the
        // first moments after a jump.
        Find<Timeline::TimelineController>().Run(marker);
        Run(0.3);
    }

    /// Throws when the node is hidden or covered.
    void Touch(std::string_view path, double seconds = 0.06) {
        // The point is found once, so a target that moves during the hold is not followed. The
        // last three frames let the release take effect before the caller looks at the result.
        const Vec2 point = UiEvents::Get().PointOn(Get(path)).value();
        SetFinger(point, true);
        Run(seconds);
        SetFinger(point, false);
        Frames(3);
    }
};

}  // namespace Tarnwick
