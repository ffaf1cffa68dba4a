#pragma once

#include "framework/core/declarations.h"

namespace Tarnwick::PnC::Inventory {

/// Plays a clip for as long as the HUD's bag button asks for attention.
class InventoryHint : public Component {
public:
    static void Describe(Type<InventoryHint>& type);

    Ref<ClipRefs::FlimmerClipRef> clipRef;
    Ref<HUD::InventoryHudButton> inventoryHudButton;

    void OnHint(bool show);

protected:
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    Routine FindButton();
};

}  // namespace Tarnwick::PnC::Inventory
