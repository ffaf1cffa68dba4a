#pragma once

#include "framework/ui/hud/buttons/hud_button.h"

namespace Tarnwick::HUD {

/// Opens the bag, and teaches the player to until a story flag says that the lesson is learnt.
class InventoryHudButton : public HudButton {
public:
    static void Describe(Type<InventoryHudButton>& type);

    Ref<PnC::Inventory::InventoryView> inventoryView;
    Event<bool> onHint;
    Ref<PnC::GameEvents::GameEvent> afterTutorial;

    bool hintLegal() const override;
    bool showButton() const override;

    void Init(Hud& owner) override;
    void OnUpdate() override { UpdateIcon(); }
    void UpdateIcon() override;
    void Show() override;
    void OnInputEvent(InputLayer layer, ActionCommand command) override;
    void OnClick() override;
    void AnimateOn() override;
    Routine DoAnimationOn() override;
    void AnimateOff() override;
    using HudButton::ShowHint;
    void ShowHint(PnC::GameEvents::GameEvent* flag);

protected:
    void OnFirstFrame() override;

private:
    bool lessonLearnt() const;
    std::string bagLoopSequence() const;
};

}  // namespace Tarnwick::HUD
