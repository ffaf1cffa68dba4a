/*
 * Finds the glyph for a kind of button and the cursor for a command. The bank comes from the
 * game's current input scheme, and the lookups search its lists from the front.
 */
#include "framework/ui/hud/hud_image_bank.h"

#include <algorithm>

#include "framework/core/settings/game_settings.h"
#include "platform/render/sprite.h"
#include "platform/scene/type.h"

namespace Tarnwick::HUD {

void HudImageBankEntry::Describe(Type<HudImageBankEntry>& type) {
    type.Field("buttonType", &HudImageBankEntry::buttonType).Field("sprite", &HudImageBankEntry::sprite);
}

void CursorEntry::Describe(Type<CursorEntry>& type) {
    type.Field("command", &CursorEntry::command).Field("cursor", &CursorEntry::cursor);
}

void HudImageBank::Describe(Type<HudImageBank>& type) {
    type.Field("entries", &HudImageBank::entries).Field("cursors", &HudImageBank::cursors);
}

// The scheme is asked at each call, so a result that is kept can go stale when the scheme changes.
const HudImageBank* HudImageBank::current() {
    const auto* settings = Settings::GameSettings::S();
    return settings ? settings->inputScheme().imageBank.get() : nullptr;
}

// The first match wins if a type is listed twice. The pointer leads into the vector, so it holds
// only while the entries stay unchanged.
const HudImageBankEntry* HudImageBank::GetEntry(ButtonType type) const {
    const auto found = std::ranges::find(entries, type, &HudImageBankEntry::buttonType);
    return found == entries.end() ? nullptr : &*found;
}

const CursorEntry* HudImageBank::GetCursor(ActionCommand command) const {
    const auto found = std::ranges::find(cursors, command, &CursorEntry::command);
    return found == cursors.end() ? nullptr : &*found;
}

}  // namespace Tarnwick::HUD
