#pragma once

#include <functional>
#include <string>

#include "framework/core/prelude.h"

namespace Tarnwick::ClipRefs {

class ClipRef;

/// Shows the card and plays its lesson, and then keeps it up until the child has read it: until `read` holds, as it
/// does at the game's first move, or until the card is tapped. A lesson never goes by itself. Once `first` is done,
/// `again` is played over and over where the card has it, and otherwise the card holds its last picture; `out`, where
/// the card has it, takes it away.
Routine PlayLesson(Ref<ClipRef> card, std::string first, std::string again, std::string out,
                   std::function<bool()> read);

/// Whether the pointer went down on the card's picture in this frame.
bool IsTapped(const ClipRef& card);

}  // namespace Tarnwick::ClipRefs
