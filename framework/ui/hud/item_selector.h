#pragma once

#include <string>
#include <vector>

#include "framework/ui/forward.h"

namespace Tarnwick::HUD {

/// The bubble over the zone chosen with pad or keys. Its icon says what the use command will do there.
class ItemSelector : public Component {
public:
    static void Describe(Type<ItemSelector>& type);

    Ref<Node> bubblePivot;
    float itemScale = 0.5f;
    float baseOrthographicSize = 350;  ///< The camera size at which `itemScale` holds.
    Ref<SpriteRenderer> keyTutorialRenderer;
    Ref<ClipRefs::ClipRef> clipRef;
    std::string inClip, outClip, idleClip;
    Ref<ClipRefs::ClipRef> iconsClipRef;
    std::string useClip, speakClip, lookClip;
    std::string leftArrowClip, rightArrowClip, upArrowClip, downArrowClip;
    std::string useGamepadClip, useKeyboardClip;
    /// Shows the item's own picture during the icon sequence of its number, so that items need no second drawing.
    Ref<SpriteRenderer> itemRenderer;

    bool isShowing() const { return isShowing_; }
    std::vector<std::string> markerNames() const;
    std::vector<std::string> iconMarkerNames() const;

    void Show(PnC::Area::ActionZone* zone, PnC::Interactions::InteractionItem* interaction);
    void Hide();
    void SetIcon(PnC::Inventory::InventoryItem* item, PnC::Interactions::InteractionItem* interaction);

protected:
    void OnFrame() override;

private:
    Routine ShowZone(Ref<PnC::Area::ActionZone> zone, Ref<PnC::Interactions::InteractionItem> interaction);
    Routine HideZone();
    void Follow(const PnC::Area::ActionZone& zone);
    void ShowIcon(bool show);
    const std::string* ArrowFor(const PnC::Interactions::InteractionItem* interaction) const;
    const std::string& VerbFor(const PnC::Interactions::InteractionItem* interaction) const;

    bool isShowing_ = false;
    bool inShowTransition = false;
    bool inHideTransition = false;
    bool shouldShow = false;
    Ref<PnC::Area::ActionZone> targetZone;
    Ref<PnC::Area::ActionZone> currentZone;
    Ref<PnC::Interactions::InteractionItem> targetInteraction;
};

}  // namespace Tarnwick::HUD
