#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "framework/core/prelude.h"
#include "framework/input/input_event.h"

namespace Platform {
class Sprite;
class SpriteRenderer;
}  // namespace Platform

namespace Tarnwick::PnC {
struct InputButtonImageBank;
}

namespace Tarnwick::PnC::Interactions {
class InteractionItem;
}

namespace Tarnwick::PnC::Area {

/// Where an interaction is offered in pad and keyboard play: a region of the stage, and a point for the HUD's bubble.
class ActionZone : public Component {
public:
    PLATFORM_MEMBER_ENUM(CenterPointType, ImageCenter, ZoneCenter, TransformPosition);
    /// How a character must move in a zone to set off its interaction.
    PLATFORM_MEMBER_ENUM(Movement, None, Enter, GoLeft, GoRight, GoUp, GoDown, Exit);

    /// The picture of a pad button.
    struct ImageEntry {
        static void Describe(Type<ImageEntry>& type);

        Controls::InputEvent button;
        Asset<Sprite> sprite;
    };

    static constexpr int ITEM_SCALE = 40;
    static constexpr int ICON_SIZE = 75;

    static void Describe(Type<ActionZone>& type);

    CenterPointType centerPointType = CenterPointType::ImageCenter;
    Vec3 inventoryImageOffset{0, 60, 0};
    Vec3 mobileOffset{0};
    Ref<SpriteRenderer> zoneRend;  ///< its bounds are the region; without one the zone is everywhere
    Ref<SpriteRenderer> buttonImageRenderer;
    bool alwaysActive = false;  ///< its interaction's movement rules also apply outside the region
    bool reverseColor = false;
    bool gamepadOnly = true;
    bool internalsReverseColor = false;

    static const InputButtonImageBank* inputImageBank();
    static Asset<Sprite> dotSprite();
    static Asset<Sprite> bubbleRefSprite();
    static void SetGlobalScale(Node& node, Vec3 scale);

    Vec3 point() const;
    Vec3 imagePoint() const;
    Quat bubbleRotation() const;
    /// Depth is ignored.
    bool InZone(Vec3 position) const;

    bool IsActive() const { return node().active(); }
    void Activate(bool active) { node().SetActive(active); }
    void Show();
    void Hide();
    void SetSprite(Asset<Sprite> sprite);
    void ReverseColor();

    // For authoring.

    /// The names below the zone manager, joined by "__".
    static std::string FullName(const Node* node);
    static std::filesystem::path actionZoneDirectory();
    std::filesystem::path configurationObjectPath() const;
    /// Every item that lists this zone.
    std::vector<Interactions::InteractionItem*> SearchInteraction() const;
    std::vector<Node*> GetInteraction() const;
    std::string ToString() const;

protected:
    void OnCreate() override;

private:
    void CreateButtonParts();
};

}  // namespace Tarnwick::PnC::Area
