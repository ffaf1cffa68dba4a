/*
 * Shows selection on a clip: `Select` and `Deselect` each hand their colour and sequence to
 * `ApplyLook`, which applies whichever of the two is in use. Neither touches the stored flag;
 * `SelectForced` in the base writes it once the look has been applied.
 */
#include "framework/ui/selectors/selector_flimmer.h"

#include "framework/presentation/clips/flimmer_clip_ref.h"
#include "platform/scene/type.h"

namespace Tarnwick::UI {

PLATFORM_TYPE(SelectorFlimmer, Selector);

void SelectorFlimmer::Describe(Type<SelectorFlimmer>& type) {
    type.Field("flimmerClipRef", &SelectorFlimmer::flimmerClipRef)
        .Field("selectedSequence", &SelectorFlimmer::selectedSequence)
        .Field("deselectedSequence", &SelectorFlimmer::deselectedSequence)
        .Field("useMaterialColor", &SelectorFlimmer::useMaterialColor)
        .Field("selectedColor", &SelectorFlimmer::selectedColor)
        .Field("deselectedColor", &SelectorFlimmer::deselectedColor)
        .Operation("TimelineUpdateSelect", &SelectorFlimmer::TimelineUpdateSelect);
}

void SelectorFlimmer::Init() {
    // This comes before the base `Init`, which already applies the first look and with it perhaps
    // a tint.
    if (flimmerClipRef) flimmerClipRef->hasIndividualMaterial = true;
    Selector::Init();
}

void SelectorFlimmer::Select() {
    ApplyLook("Select", selectedColor, selectedSequence);
}

void SelectorFlimmer::Deselect() {
    ApplyLook("Deselect", deselectedColor, deselectedSequence);
}

std::vector<std::string> SelectorFlimmer::markerNames() const {
    return flimmerClipRef->SequenceNames();
}

void SelectorFlimmer::ApplyLook(std::string_view verb, Color color, const std::string& sequence) {
    // A selector is also reset while its scene is taken down, when the puppet may have gone first.
    if (!flimmerClipRef || flimmerClipRef->isEmpty()) return;
    Log::Info("Flimmer {} {}", verb, flimmerClipRef->name());
    if (useMaterialColor) flimmerClipRef->SetColor(color);
    // An empty name leaves the running sequence as it is, so a selector can work by tint alone.
    if (!sequence.empty()) flimmerClipRef->SetSequence(sequence, true, ClipRefs::WrapMode::Loop);
}

}  // namespace Tarnwick::UI
