/*
 * Declares a selector whose two looks are each a colour and a sequence on one clip, while the base
 * class decides when each look applies.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/ui/selectors/selector.h"

namespace Tarnwick::UI {

/// Looks selected by tinting a clip or by changing its sequence.
class SelectorFlimmer : public Selector {
public:
    static void Describe(Type<SelectorFlimmer>& type);

    Ref<ClipRefs::FlimmerClipRef> flimmerClipRef;
    std::string selectedSequence;
    std::string deselectedSequence;
    // While false, both colours are ignored and only the sequences can tell the states apart.
    bool useMaterialColor = false;
    Color selectedColor;
    Color deselectedColor;

    void Init() override;
    using Selector::Select;
    void Select() override;
    void Deselect() override;
    void TimelineUpdateSelect() { UpdateSelection(); }
    std::vector<std::string> markerNames() const;

private:
    void ApplyLook(std::string_view verb, Color color, const std::string& sequence);
};

}  // namespace Tarnwick::UI
