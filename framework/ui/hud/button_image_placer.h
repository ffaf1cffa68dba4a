#pragma once

#include <vector>

#include "framework/ui/hud/hud_image_bank.h"

namespace Tarnwick::HUD {

/// Keeps a picture of a button matched to the controller in use.
class ButtonImagePlacer : public Component {
public:
    /// A bank that stands in for a scheme's usual one.
    struct BankEntry {
        static void Describe(Type<BankEntry>& type);

        InputScheme inputScheme = InputScheme::Mouse;
        Asset<HudImageBank> imageBank;
    };

    static void Describe(Type<ButtonImagePlacer>& type);

    ButtonType buttonType = ButtonType::None;
    /// With neither set, whichever of the two is on the same node.
    Ref<SpriteRenderer> sprite;
    Ref<Image> image;
    std::vector<BankEntry> customBanks;

    const HudImageBank* bank() const;
    void SetImage();

protected:
    void OnLoaded() override;
    void OnEnable() override;
    void OnFirstFrame() override;
};

}  // namespace Tarnwick::HUD
