/*
 * Keeps a region of the stage together with the button image that marks it, and offers lookups for
 * authoring. In play a zone starts switched off, and showing or hiding it changes the node and the
 * sprite together. Shared sprites come from an image bank reached through a registry, and either
 * may be absent. The authoring part derives a configuration path from the node's place in the
 * hierarchy and finds the interactions that list the zone.
 */
#include "framework/scene/areas/action_zone.h"

#include "framework/core/reference_helper.h"
#include "framework/core/settings/game_settings.h"
#include "framework/core/utils/geometry.h"
#include "framework/core/utils/hierarchy.h"
#include "framework/pnc/input_button_image_bank.h"
#include "framework/pnc/interactions/interaction_item.h"
#include "framework/scene/areas/action_zones_manager.h"
#include "platform/core/application.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::Area {

PLATFORM_TYPE(ActionZone, Component);

void ActionZone::ImageEntry::Describe(Type<ImageEntry>& type) {
    type.Field("button", &ImageEntry::button).Field("sprite", &ImageEntry::sprite);
}

// internalsReverseColor is left out, as OnCreate sets it from reverseColor.
void ActionZone::Describe(Type<ActionZone>& type) {
    type.Field("centerPointType", &ActionZone::centerPointType)
        .Field("inventoryImageOffset", &ActionZone::inventoryImageOffset)
        .Field("mobileOffset", &ActionZone::mobileOffset)
        .Field("zoneRend", &ActionZone::zoneRend)
        .Field("buttonImageRenderer", &ActionZone::buttonImageRenderer)
        .Field("alwaysActive", &ActionZone::alwaysActive)
        .Field("reverseColor", &ActionZone::reverseColor)
        .Field("gamepadOnly", &ActionZone::gamepadOnly)
        .Operation("ReverseColor", &ActionZone::ReverseColor);
}

void ActionZone::OnCreate() {
    internalsReverseColor = reverseColor;
    // Outside play the zone stays as authored: nothing is switched off and no nodes are added.
    if (!Application::current().isPlaying) return;
    if (buttonImageRenderer) buttonImageRenderer->node().SetActive(false);
    Activate(false);
    if (buttonImageRenderer) CreateButtonParts();
}

// Needs buttonImageRenderer, which OnCreate checks before the call.
void ActionZone::CreateButtonParts() {
    constexpr std::string_view kItemImage = "InventoryImage";
    Node& button = buttonImageRenderer->node();
    if (button.FindChild(kItemImage)) return;  // They came with the zone that this is a copy of.

    Node& itemImage = Scenes::CreateNode(std::string(kItemImage), &button);
    itemImage.setLocalPosition(inventoryImageOffset);
    itemImage.setLocalScale(Vec3(ITEM_SCALE));
    itemImage.SetActive(false);

    const auto* bank = inputImageBank();
    // Without a bank or a particle asset the button still has its item image, which was made
    // above.
    if (!bank || bank->psItemCutout.empty()) return;
    Node& particles = Scenes::Instantiate(bank->psItemCutout, &button);
    particles.setLocalPosition(Vec3(0));
    particles.setLocalScale(Vec3(1));
}

// Null both when there is no registry and when the registry has no bank, so callers need one
// check.
const InputButtonImageBank* ActionZone::inputImageBank() {
    const auto* registry = Components::ReferenceHelper::instance();
    return registry ? registry->inputImageBank.get() : nullptr;
}

Asset<Sprite> ActionZone::dotSprite() {
    return inputImageBank() ? inputImageBank()->dotSprite : nullptr;
}

Asset<Sprite> ActionZone::bubbleRefSprite() {
    return inputImageBank() ? inputImageBank()->bubbleReferenceSprite : nullptr;
}

void ActionZone::SetGlobalScale(Node& node, Vec3 scale) {
    Utils::ComponentExtension::SetGlobalScale(node, scale);
}

// ImageCenter needs buttonImageRenderer and ZoneCenter needs zoneRend; TransformPosition needs
// neither.
Vec3 ActionZone::point() const {
    switch (centerPointType) {
        case CenterPointType::ImageCenter: return imagePoint();
        case CenterPointType::ZoneCenter: return zoneRend->node().position();
        case CenterPointType::TransformPosition: return node().position();
    }
    return Vec3(0);
}

Vec3 ActionZone::imagePoint() const {
    return buttonImageRenderer->node().position();
}

Quat ActionZone::bubbleRotation() const {
    return buttonImageRenderer->node().localRotation();
}

bool ActionZone::InZone(Vec3 position) const {
    if (!zoneRend) return true;
    const Bounds region = zoneRend->bounds();
    // The region's own z replaces that of the position, so only x and y decide. With a region
    // centred at z = 5, the position (1, 2, -3) is tested as (1, 2, 5).
    return region.Contains({Vec2(position), region.center.z});
}

void ActionZone::Show() {
    // With the HUD hidden the call changes nothing, so a zone that is already shown is not hidden
    // by it.
    if (Settings::GameSettings::hideHud()) return;
    Activate(true);
    SetSprite(dotSprite());
}

void ActionZone::Hide() {
    Activate(false);
    SetSprite(nullptr);
}

void ActionZone::SetSprite(Asset<Sprite> sprite) {
    if (!buttonImageRenderer) return;
    buttonImageRenderer->sprite = std::move(sprite);
    // Set with every sprite, so the size does not depend on what the node's scale was before.
    SetGlobalScale(buttonImageRenderer->node(), Vec3(1));
}

// A channel of 0.2 becomes 0.8 and alpha is kept, so a second call brings the first colour back.
// The flag reverseColor is not changed.
void ActionZone::ReverseColor() {
    Color& color = buttonImageRenderer->color;
    color = {1 - color.r, 1 - color.g, 1 - color.b, color.a};
}

// Climbs to the zone manager, or to the scene's root if there is none above. For a Door in a Hall
// below the manager the result is "Hall__Door"; the manager's own name is left out.
std::string ActionZone::FullName(const Node* node) {
    if (!node || node->Get<ActionZonesManager>()) return {};
    const std::string above = FullName(node->parent());
    return above.empty() ? node->name() : above + "__" + node->name();
}

std::filesystem::path ActionZone::actionZoneDirectory() {
    // An active scene named "town/Square" gives "scenes/town/ActionZones", so the scenes of one
    // folder share a directory.
    return (std::filesystem::path("scenes") / Scenes::active().name()).parent_path() / "ActionZones";
}

std::filesystem::path ActionZone::configurationObjectPath() const {
    return actionZoneDirectory() / (FullName(&node()) + ".yaml");
}

// Searches the whole scene at each call, inactive items included, and keeps those whose allZones()
// lists this zone.
std::vector<Interactions::InteractionItem*> ActionZone::SearchInteraction() const {
    auto items = Scenes::FindAll<Interactions::InteractionItem>(Search::IncludeInactive);
    std::erase_if(items, [this](const auto* item) { return std::ranges::count(item->allZones(), this) == 0; });
    return items;
}

std::vector<Node*> ActionZone::GetInteraction() const {
    std::vector<Node*> nodes;
    for (const auto* item : SearchInteraction()) nodes.push_back(&item->node());
    return nodes;
}

std::string ActionZone::ToString() const {
    // The name goes into colour markup, green for an active zone and red for an inactive one.
    const std::string path = Utils::ComponentExtension::FullName(*this, '.', 2);
    return fmt::format("<color={}>{}</color>", IsActive() ? "green" : "red", path);
}

}  // namespace Tarnwick::PnC::Area
