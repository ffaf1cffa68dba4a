#pragma once

#include "framework/core/declarations.h"

namespace Platform {
class CueSheet;
struct Segment;
}  // namespace Platform

namespace Tarnwick::Timeline {

/// Gives a segment its marker and, in a tail after it, the jumps that its `state`, `idle`, `loop` and `next` ask for.
/// `machine` is null for a prop's timeline.
void PlanSegment(Segment& segment, const Data& settings, CueSheet& sheet, Node& owner,
                 PnC::States::StateMachine* machine);

}  // namespace Tarnwick::Timeline
