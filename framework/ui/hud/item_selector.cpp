/*
 * Drives the bubble by comparing what is wanted with what is on screen. Show and Hide only record
 * the wish. OnFrame then starts ShowZone or HideZone, coroutines that play the clips and hold a
 * transition flag until they finish. While a flag is set OnFrame does nothing, so of several
 * wishes made in that time only the last takes effect. SetIcon stands apart from this and chooses
 * what the bubble says.
 */
#include "framework/ui/hud/item_selector.h"

#include <algorithm>

#include "framework/core/reference_helper.h"
#include "framework/core/settings/game_settings.h"
#include "framework/pnc/interactions/interaction_item.h"
#include "framework/pnc/inventory/inventory_item.h"
#include "framework/presentation/clips/clip_ref.h"
#include "framework/scene/areas/action_zone.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/type.h"

namespace Tarnwick::HUD {

using ClipRefs::WrapMode;
using PnC::Area::ActionZone;
using PnC::Interactions::InteractionItem;

namespace {

// Answers false for a null interaction, which lets ArrowFor and VerbFor be called without one.
bool Takes(const InteractionItem* interaction, ActionCommand command) {
    return interaction && std::ranges::count(interaction->actionCommand, command) > 0;
}

}  // namespace

PLATFORM_TYPE(ItemSelector, Component);

void ItemSelector::Describe(Type<ItemSelector>& type) {
    type.Field("bubblePivot", &ItemSelector::bubblePivot)
        .Field("itemScale", &ItemSelector::itemScale)
        .Field("baseOrthographicSize", &ItemSelector::baseOrthographicSize)
        .Field("keyTutorialRenderer", &ItemSelector::keyTutorialRenderer)
        .Field("clipRef", &ItemSelector::clipRef)
        .Field("inClip", &ItemSelector::inClip)
        .Field("outClip", &ItemSelector::outClip)
        .Field("idleClip", &ItemSelector::idleClip)
        .Field("iconsClipRef", &ItemSelector::iconsClipRef)
        .Field("useClip", &ItemSelector::useClip)
        .Field("speakClip", &ItemSelector::speakClip)
        .Field("lookClip", &ItemSelector::lookClip)
        .Field("leftArrowClip", &ItemSelector::leftArrowClip)
        .Field("rightArrowClip", &ItemSelector::rightArrowClip)
        .Field("upArrowClip", &ItemSelector::upArrowClip)
        .Field("downArrowClip", &ItemSelector::downArrowClip)
        .Field("useGamepadClip", &ItemSelector::useGamepadClip)
        .Field("useKeyboardClip", &ItemSelector::useKeyboardClip)
        .Field("itemRenderer", &ItemSelector::itemRenderer);
}

std::vector<std::string> ItemSelector::markerNames() const {
    return clipRef->SequenceNames();
}

std::vector<std::string> ItemSelector::iconMarkerNames() const {
    return iconsClipRef->SequenceNames();
}

void ItemSelector::Show(ActionZone* zone, InteractionItem* interaction) {
    // Repeated calls for the zone already wanted change nothing, neither the scale nor the
    // interaction.
    if (shouldShow && targetZone == zone) return;
    const auto* registry = Components::ReferenceHelper::S();
    const Camera* cam = registry ? registry->mainCamera.get() : nullptr;
    // Keeps the bubble the same size on the screen as an orthographic camera zooms. With itemScale
    // 0.5 and a base size of 350, a camera size of 700 gives zoom 2 and scale 1. Without such a
    // camera the zoom is 1.
    const float zoom = cam && cam->orthographic ? cam->orthographicSize / baseOrthographicSize : 1;
    node().setLocalScale(Vec3(itemScale * zoom));
    shouldShow = true;
    targetInteraction = interaction;
    targetZone = zone;
}

void ItemSelector::Hide() {
    shouldShow = false;
    // Forgetting the current zone makes a later Show for the same zone count as a change in
    // OnFrame. It also stops the bubble from following the zone while it closes.
    currentZone = nullptr;
    targetZone = nullptr;
}

// An arrow command comes before everything else, then the item's number, and the verb is used when
// there is no item.
void ItemSelector::SetIcon(PnC::Inventory::InventoryItem* item, InteractionItem* interaction) {
    // An interaction that uses its item implicitly shows the first item on its list, although none
    // was passed in.
    if (!item && interaction && interaction->implicitUseItem && !interaction->inventoryItems.empty()) {
        item = interaction->inventoryItems.front();
    }
    std::string sequence;
    Asset<Sprite> picture;
    if (const std::string* arrow = ArrowFor(interaction)) {
        sequence = *arrow;
    } else if (!item) {
        sequence = VerbFor(interaction);
    } else if (const auto number = item->itemNumber > 0 ? item->itemNumber : item->cursorNumber()) {
        // The sequence is named by the bare number, so an itemNumber of 12 plays "12". An
        // itemNumber of 0 or less falls back on the cursor's number.
        sequence = std::to_string(*number);
        picture = item->cursorSprite;
    } else {
        Log::Warning("The item {} has no number for its bubble icon: its cursor sprite's name has no digits",
                     item->name());
        sequence = useClip;
    }
    iconsClipRef->SetSequence(sequence, true);
    // The picture is empty unless a numbered item was chosen, so this also clears the picture of
    // the item before.
    if (itemRenderer) itemRenderer->sprite = picture;
}

void ItemSelector::OnFrame() {
    if (inShowTransition || inHideTransition) return;
    // The setting that hides the HUD holds back new bubbles only. One already showing can still be
    // closed below.
    if (shouldShow && targetZone && currentZone.get() != targetZone.get() && !Settings::GameSettings::hideHud()) {
        Start(ShowZone(targetZone, targetInteraction));
        return;
    }
    if (!shouldShow && isShowing_) Start(HideZone());
    if (currentZone) Follow(*currentZone);
}

// The parameters are held by value, so they stay the same across the waits even if Show replaces
// the targets meanwhile.
Routine ItemSelector::ShowZone(Ref<ActionZone> zone, Ref<InteractionItem> interaction) {
    Log::Info("ShowZone {}", zone->name());
    // Set before the first wait, so that the next OnFrame does not start a second transition.
    inShowTransition = true;
    currentZone = zone;
    if (isShowing_) co_await HideZone();

    // Moves the bubble only after the old one has closed, so that it does not jump while closing.
    // OnFrame does not follow the zone during a transition, which makes this call necessary.
    if (zone) Follow(*zone);
    clipRef->SetSequence(inClip, false, WrapMode::Once);
    clipRef->Show();
    co_await clipRef->PlaySeqDo(inClip);

    clipRef->SetSequence(idleClip, true, WrapMode::Loop);
    ShowIcon(true);
    isShowing_ = true;
    inShowTransition = false;
    if (keyTutorialRenderer && Takes(interaction, ActionCommand::KEY_TUTORIAL)) {
        keyTutorialRenderer->node().SetActive(true);
    }
}

Routine ItemSelector::HideZone() {
    if (keyTutorialRenderer) keyTutorialRenderer->node().SetActive(false);
    inHideTransition = true;
    // The idle sequence left the mode at Loop, but the out clip has to end for the wait below to
    // finish.
    clipRef->SetWrapMode(WrapMode::Once);
    ShowIcon(false);
    co_await clipRef->PlaySeqDo(outClip);
    // The bubble counts as showing until the out clip is over. ShowZone relies on this when it
    // waits for the old bubble to close.
    isShowing_ = false;
    inHideTransition = false;
    clipRef->Hide();
}

void ItemSelector::Follow(const ActionZone& zone) {
    Vec3 at = zone.imagePoint();
    // A zone high on the stage would lift an upright bubble under the letterbox or off the picture: it comes down as
    // far as it must, and still points into its zone.
    const auto* registry = Components::ReferenceHelper::S();
    const Camera* cam = registry ? registry->mainCamera.get() : nullptr;
    // Only an upright bubble is lowered. One turned by its zone keeps the zone's image point.
    if (cam && cam->orthographic && zone.bubbleRotation() == Quat(1, 0, 0, 0)) {
        constexpr float kLetterbox = 80;  // what the bars cover at rest, and a little air
        constexpr float kReach = 230;     // from the tail's point to the top of the bubble, at scale 1
        // With the camera at y 0, size 350 and bubble scale 0.5, the limit is 350 - 80 - 115 =
        // 155. A zone point at 300 comes down to 155, and one at 100 stays.
        const float highest =
            cam->node().position().y + cam->orthographicSize - kLetterbox - kReach * node().localScale().y;
        at.y = std::min(at.y, highest);
    }
    node().setPosition(at);
    bubblePivot->setLocalRotation(zone.bubbleRotation());
    // The tail turns with the zone; what the bubble says stays upright.
    iconsClipRef->node().setRotation(node().rotation());
}

void ItemSelector::ShowIcon(bool show) {
    if (show) {
        iconsClipRef->Show();
    } else {
        iconsClipRef->Hide();
    }
    if (itemRenderer) itemRenderer->node().SetActive(show);
}

// Null means that no direction applies. If an interaction takes several, the order is left, right,
// up, down. The pointer leads to a field of this selector and is valid as long as it lives.
const std::string* ItemSelector::ArrowFor(const InteractionItem* interaction) const {
    if (Takes(interaction, ActionCommand::LEFT)) return &leftArrowClip;
    if (Takes(interaction, ActionCommand::RIGHT)) return &rightArrowClip;
    if (Takes(interaction, ActionCommand::UP)) return &upArrowClip;
    if (Takes(interaction, ActionCommand::DOWN)) return &downArrowClip;
    return nullptr;
}

// Talking comes before looking, and everything else, a null interaction included, gets the use
// icon.
const std::string& ItemSelector::VerbFor(const InteractionItem* interaction) const {
    if (Takes(interaction, ActionCommand::TALK)) return speakClip;
    if (Takes(interaction, ActionCommand::LOOK)) return lookClip;
    return useClip;
}

}  // namespace Tarnwick::HUD
