#pragma once

#include <vector>

#include "framework/input/gamepad/gamepad_toggle_move_controls.h"
#include "framework/ui/cursor/cursorable.h"
#include "game/minigames/logic/keypads/code_minigame.h"

namespace Platform {
class Image;
}

namespace Tarnwick::PnC::Area {
class Hotspot;
}

namespace Tarnwick::UI {
class Selector;
}

namespace Vesk::MiniGames::Bag {

/// The bag's lock. Its keys are hotspots, each good for one press, and a key's place in the list is its digit.
class BagMinigame : public CodeMinigame, public Tarnwick::HUD::ICursorable {
public:
    using Hotspot = Tarnwick::PnC::Area::Hotspot;

    static void Describe(Type<BagMinigame>& type);

    std::vector<Ref<Hotspot>> hotspots;
    std::vector<Ref<Image>> images;                    ///< one a key, enabled once it is entered
    std::vector<Ref<Tarnwick::UI::Selector>> buttons;  ///< the pad's highlights, each on its key's node
    std::vector<Ref<SoundEmitter>> AudioEventEmitters;
    std::vector<Ref<Hotspot>> xButton;
    Ref<SoundEmitter> loseAudio;
    /// The entry is complete, or the player has left.
    Event<> onEnding;

    void StartGame() override;
    void CloseGame() override;
    void ResetGame() override;
    void OnClick(Hotspot& key);

    Tarnwick::Controls::ActionCommand getCursorCommand() const override;
    const std::string& name() const override { return Component::name(); }
    int cursorPriority() const override { return cursorPriority_; }

protected:
    void OnCreate() override { WithdrawHotspots(); }
    void OnFirstFrame() override;

private:
    void OnSchemeChange(Tarnwick::Settings::InputScheme scheme);
    void OnPointerEnter(Hotspot&) { hover = gameOn; }
    void OnPointerLeave(Hotspot&) { hover = false; }
    void OnClickX(Hotspot&);
    Routine Win();
    Routine Lose();
    void ShowImages(bool shown);
    void WithdrawHotspots();

    int cursorPriority_ = 0;
    bool hover = false;
    RoutineHandle ending;
};

/// Pad play on the bag: USE presses the highlighted key.
class BagGamepad : public Tarnwick::Controls::GamepadToggleMoveControls {
protected:
    void Init() override;
    void OnSelectStateUse() override;

private:
    BagMinigame& bag() const;
    void OnEnding() { OnClose(); }
};

}  // namespace Vesk::MiniGames::Bag
