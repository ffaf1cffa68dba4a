/*
 * Reads condition terms from scene data and folds a list of them against the current state of
 * their flags. A term's condition decides two things: how it joins the result so far, and whether
 * its flag is negated.
 */
#include "framework/pnc/interactions/conditional.h"

#include "framework/pnc/flags/game_event.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::Interactions {
namespace {

using Condition = Conditional::Condition;

// Shortens the caller's view only on a match, so prefixes can be tried in turn.
bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

}  // namespace

void Conditional::Describe(Type<Conditional>& type) {
    type.Field("condition", &Conditional::condition).Field("gameEvent", &Conditional::gameEvent);
}

void Conditional::Read(const Data& data, LoadContext& context) {
    if (!data.isScalar()) return ReadFields(data, *this, context);

    std::string_view text = data.text();
    // The order matches the written form: "or not Lamp" loses "or ", then "not ", and leaves
    // "Lamp" with OrNot.
    if (TakePrefix(text, "or ")) {
        condition = TakePrefix(text, "not ") ? Condition::OrNot : Condition::Or;
    } else {
        condition = TakePrefix(text, "not ") ? Condition::AndNot : Condition::And;
    }
    ReadValue(Data::Scalar(std::string(text), data.place()), gameEvent, context);
}

bool Fold(std::span<const Conditional> terms, FoldStart start, std::string_view ownerName) {
    bool result = true;
    for (const Conditional& term : terms) {
        if (!term.gameEvent) {
            Log::Error("Null condition {}", ownerName);
            return false;
        }
        const bool negated = term.condition == Condition::AndNot || term.condition == Condition::OrNot;
        const bool alternative = term.condition == Condition::Or || term.condition == Condition::OrNot;
        const bool holds = term.gameEvent->happened() != negated;

        // From a true start, a leading "or" could not change anything; here the first term itself
        // becomes the start. An empty list yields true either way.
        if (start == FoldStart::FirstTerm && &term == &terms.front()) {
            result = holds;
        } else {
            // `A`, `or B`, `C` means (A || B) && C: with only A on, the result is false.
            result = alternative ? result || holds : result && holds;
        }
    }
    return result;
}

}  // namespace Tarnwick::PnC::Interactions
