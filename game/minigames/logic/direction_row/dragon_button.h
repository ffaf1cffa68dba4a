#pragma once

#include "framework/input/gamepad/selectable.h"
#include "framework/ui/selectors/selector.h"
#include "game/minigames/logic/direction_row/dragon_minigame.h"
#include "platform/ui/image.h"

namespace Vesk::MiniGames::DragonButtons {

/// One button of the row. Its node also has a `Button`; the pad's highlight is at or below it.
class DragonButton : public Component, public Tarnwick::Controls::ISelectable {
public:
    using States = DragonMinigame::States;
    using Picture = decltype(Image::sprite);

    static void Describe(Type<DragonButton>& type);

    States value = States::X;
    float pressTime = 0.1f;
    Ref<SoundEmitter> clickAudio;
    Ref<Node> spriteHolder;
    // Each symbol at rest, being pressed, and lit.
    Picture _xSpriteOff, _upSpriteOff, _downSpriteOff, _leftSpriteOff, _rightSpriteOff;
    Picture _xSpriteOnClik, _upSpriteOnClik, _downSpriteOnClik, _leftSpriteOnClik, _rightSpriteOnClik;
    Picture _xSpriteOn, _upSpriteOn, _downSpriteOn, _leftSpriteOn, _rightSpriteOn;

    Event<States> onValueChange;

    Ref<Image> imageObject;
    bool isPlaying = false;  ///< The pressed picture is showing.
    bool TheGameHasWon = false;

    Node& transform() override { return node(); }
    bool isSelectable() const override { return false; }
    void Select(bool selected) override;
    void UpdateSelection();

    void OnButtonClick();
    void LightUp();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Routine ShowPress(States pressed);
    void ShowValue();

    Ref<Tarnwick::UI::Selector> selector;
};

}  // namespace Vesk::MiniGames::DragonButtons
