/*
 * Moves one frog along its column of slots. Drags go through SetHeight, which changes only y and
 * passes it through limitY, whose bounds are the lowest and highest slot. Letting go starts a
 * glide to the nearest slot, and GoToNextSlot starts a timed hop. Both run as the one routine held
 * in motion, so a new one replaces the old.
 */
#include "game/minigames/assembly/frogs/draggable_frog.h"

#include <algorithm>

#include "framework/core/utils/duration.h"
#include "framework/ui/selectors/selector.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Frogs {
namespace {

constexpr float kOnSlotDistance = 1;
constexpr float kGlideRate = 5;  // of the remaining way, a second
constexpr float kHopSeconds = 0.5f;

}  // namespace

PLATFORM_TYPE(DraggableFrog, Component);

void DraggableFrog::Describe(Type<DraggableFrog>& type) {
    type.Field("collider", &DraggableFrog::collider)
        .Field("slots", &DraggableFrog::slots)
        .Field("winSlot", &DraggableFrog::winSlot)
        .Field("item", &DraggableFrog::item)
        .Field("locked", &DraggableFrog::locked)
        .Field("selectable", &DraggableFrog::selectable);
}

void DraggableFrog::OnCreate() {
    if (slots.empty()) return Log::Error("{} has no slots", name());
    // The slots are in hopping order, which need not be by height, so the bounds are searched for.
    // The range must not be empty here, which the check above ensures.
    const auto [lowest, highest] = std::ranges::minmax(slots, {}, [](Node* slot) { return slot->localPosition().y; });
    limitY.min = lowest->localPosition().y;
    limitY.max = highest->localPosition().y;
    limitY.setVal(item->localPosition().y);
}

float DraggableFrog::winDistance() const {
    return glm::distance(item->position(), winSlot->position());
}

bool DraggableFrog::win() const {
    // The same distance at which GlideTo snaps, so a frog counts as home from one unit away, even
    // before it has settled.
    return winDistance() <= kOnSlotDistance;
}

bool DraggableFrog::IsColliding(const Ray& ray) const {
    return collider->Contains(Vec2(ray.origin));
}

void DraggableFrog::BeginDrag(Vec3 position) {
    // A frog at height 4 that is grabbed at 4.3 gets an offset of -0.3, so the first Drag leaves
    // it at 4 instead of jumping to the pointer.
    offset = item->localPosition() - InParentSpace(position);
    isDragging = true;
    Drag(position);
}

void DraggableFrog::BeginDrag() {
    isDragging = true;
    // The pad moves the frog by steps through DragOffset, which does not use the offset; this
    // clears what a pointer drag left.
    offset = Vec3(0);
}

void DraggableFrog::Drag(Vec3 position) {
    SetHeight(InParentSpace(position).y + offset.y);
}

void DraggableFrog::DragOffset(Vec3 delta) {
    SetHeight(item->localPosition().y + delta.y);
}

void DraggableFrog::EndDrag() {
    // Must come before the glide, whose loop runs only while this is false.
    isDragging = false;
    Move(GlideTo(slots[NearestSlot()]));
}

void DraggableFrog::GoToNextSlot() {
    // Wraps round: with four slots, index 3 leads to (3 + 1) % 4 = 0. There must be at least one
    // slot, as a remainder by zero is undefined.
    Move(HopTo(slots[(NearestSlot() + 1) % slots.size()]));
}

void DraggableFrog::Select(bool value) {
    selectable->Select(value);
}

void DraggableFrog::UpdateSelection() {
    selectable->UpdateSelection();
}

Vec3 DraggableFrog::InParentSpace(Vec3 position) const {
    return item->parent() ? item->parent()->InverseTransformPoint(position) : position;
}

void DraggableFrog::SetHeight(float y) {
    limitY.setVal(y);
    const Vec3 place = item->localPosition();
    item->setLocalPosition({place.x, limitY.val(), place.z});
}

std::size_t DraggableFrog::NearestSlot() const {
    const auto distance = [this](Node* slot) { return glm::distance(slot->position(), item->position()); };
    return std::ranges::min_element(slots, {}, distance) - slots.begin();
}

void DraggableFrog::Move(Routine routine) {
    motion.Stop();
    // A hop stopped midway never reaches the line that clears this, so it is done here.
    animating = false;
    motion = Start(std::move(routine));
}

Routine DraggableFrog::GlideTo(Ref<Node> slot) {
    while (!isDragging) {
        // Each step covers only a share of the remaining way and would never quite arrive, so the
        // last unit is closed in one go.
        if (glm::distance(item->position(), slot->position()) <= kOnSlotDistance) {
            item->setPosition(slot->position());
            break;
        }
        item->setPosition(Lerp(item->position(), slot->position(), kGlideRate * Time::delta()));
        co_await NextFrame();
    }
}

Routine DraggableFrog::HopTo(Ref<Node> slot) {
    animating = true;
    // The start is kept fixed because the curve applies to the whole way; the slot is read anew
    // each frame, so the hop ends on it even if it moves.
    const Vec3 start = item->position();
    const Tarnwick::Utils::Duration hop(kHopSeconds);
    while (!hop.over()) {
        item->setPosition(Lerp(start, slot->position(), SmoothStep(0, 1, hop.f())));
        co_await NextFrame();
    }
    item->setPosition(slot->position());
    animating = false;
}

}  // namespace Vesk::MiniGames::Frogs
