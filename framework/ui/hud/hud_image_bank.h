#pragma once

#include <vector>

#include "framework/ui/forward.h"

namespace Tarnwick::HUD {

// clang-format off
/// The kinds of glyph that a button can show.
PLATFORM_ENUM(ButtonType,
    None, Inventory, Back, Info, Hint, Restart, ToggleRight, ToggleLeft, DucksEnergy, SwitchCharactersGirl,
    SwitchCharactersBoy, NoHint, Confirm, AnalogStickAll, AnalogStickVertical, AnalogStickHorizontal, SelectionToggle,
    ActionKey, Rotate, Skip);
// clang-format on

/// The glyph for one kind of button.
struct HudImageBankEntry {
    static void Describe(Type<HudImageBankEntry>& type);

    ButtonType buttonType = ButtonType::None;
    Asset<Sprite> sprite;
};

/// The cursor for one command.
struct CursorEntry {
    static void Describe(Type<CursorEntry>& type);

    ActionCommand command = ActionCommand::NONE;
    Asset<Sprite> cursor;
};

/// The glyphs and cursors of one input scheme.
struct HudImageBank {
    static void Describe(Type<HudImageBank>& type);

    static constexpr const char* kFolder = "settings";

    /// The bank of the scheme in use; null without the game's settings.
    static const HudImageBank* current();

    std::vector<HudImageBankEntry> entries;
    std::vector<CursorEntry> cursors;

    /// Both answer null when the bank has none.
    const HudImageBankEntry* GetEntry(ButtonType type) const;
    const CursorEntry* GetCursor(ActionCommand command) const;
};

}  // namespace Tarnwick::HUD
