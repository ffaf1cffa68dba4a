/*
 * Keeps a queue of switched-off parts: GetDraggable takes from the front and wakes the part, and
 * PutDraggable adds to the back and hides it. onChange follows each change of the pool, so
 * listeners can read the new count.
 */
#include "game/minigames/assembly/robot/parts/container.h"

#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ikea::Parts {

PLATFORM_TYPE(Container, IkeaPart);

void Container::Describe(Type<Container>& type) {
    type.Field("pool", &Container::pool);
}

void Container::Init() {
    // Raised while the pool still holds the scene's list. With four parts listed and four found
    // below, listeners read a count of 4 both times and see no increase.
    onChange();
    pool.clear();
    for (IkeaPart* part : node().FindAllBelow<IkeaPart>(Search::IncludeInactive)) {
        if (part->CanBeInContainer(this)) pool.push_back(part);
    }
    onChange();
}

IkeaPart* Container::GetDraggable() {
    if (pool.empty()) return nullptr;
    IkeaPart* part = pool.front();
    pool.erase(pool.begin());
    part->node().SetActive(true);
    onChange();
    return part;
}

void Container::PutDraggable(Controls::IDraggable& draggable) {
    auto& part = dynamic_cast<IkeaPart&>(draggable);
    pool.push_back(&part);
    part.node().SetActive(false);
    part.node().SetParent(&node());
    // A pooled part has no parent in the part tree, although its node hangs below the container.
    part.parentPart = nullptr;
    onChange();
}

}  // namespace Vesk::MiniGames::Ikea::Parts
