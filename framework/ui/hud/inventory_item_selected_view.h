#pragma once

#include "framework/ui/forward.h"

namespace Tarnwick::HUD {

/// The badge that shows which item is in hand, in pad and keyboard play.
class InventoryItemSelectedView : public Component {
public:
    static void Describe(Type<InventoryItemSelectedView>& type);

    Ref<PnC::Inventory::InventoryView> inventoryView;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> itemImage;

    bool hasSelectedInteraction() const;

protected:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace Tarnwick::HUD
