/*
 * Builds the squares of a board as scene nodes and passes glow and hit tests on to the renderer in
 * each square's picture. The node's local position is the one record of which square it is, so it
 * has to be set before `InitData` reads it. `SlotHelper` fills a whole rectangle with such
 * squares.
 */
#include "game/boardgame/scene/slot_descriptor.h"

#include "game/boardgame/scene/level_data.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {

PLATFORM_TYPE(SlotDescriptor, Component);
PLATFORM_TYPE(SlotHelper, Component);

void SlotDescriptor::Describe(Type<SlotDescriptor>& type) {
    type.Field("slotRenderer", &SlotDescriptor::slotRenderer).Field("go", &SlotDescriptor::go);
}

void SlotDescriptor::InitData() {
    const Int3 square = pos();
    // Boards may lie in x/y or in x/z: both (3, 5, 0) and (3, 0, 5) give "slot_3_5".
    node().setName(fmt::format("slot_{}_{}", square.x, square.y != 0 ? square.y : square.z));
    // The old picture goes first, so that calling this again leaves one picture and not two.
    if (go) go->DestroyNow();
    node().setLocalPosition(square.v3());
    const LevelData* levelData = LevelData::S();
    if (!levelData || !levelData->gridCutout) return;

    go = &CopyCutout(*levelData->gridCutout, node());
    slotRenderer = node().FindBelow<SlotRenderer>(Search::IncludeInactive);
    Glow(false, GlowType::Selection);
}

void SlotDescriptor::Glow(bool on, GlowType type) {
    if (slotRenderer) slotRenderer->Glow(on, type);
}

void SlotDescriptor::ClearGlow() {
    if (slotRenderer) slotRenderer->ClearGlow();
}

bool SlotDescriptor::CollidesWithRay(const Ray& ray) const {
    // A square without a renderer is never hit.
    return slotRenderer && slotRenderer->CollidesWithRay(ray);
}

SlotDescriptor& SlotDescriptor::Create(Node& parent, Int3 pos) {
    Node& node = Scenes::CreateNode("SlotDescriptor", &parent);
    node.setLayer(parent.layer());
    // Must come before `Add`, because `OnCreate` runs `InitData`, which takes the square from this
    // position.
    node.setLocalPosition(pos.v3());
    return node.Add<SlotDescriptor>();
}

void SlotHelper::Describe(Type<SlotHelper>& type) {
    type.Field("width", &SlotHelper::width)
        .Field("height", &SlotHelper::height)
        .Operation("CreateSlots", &SlotHelper::CreateSlots);
}

// The old squares are destroyed at once, as the loop searches again after each and ends only when
// none is found. With the default size it then creates 36 squares, from (0, 0, 0) to (5, 5, 0).
void SlotHelper::CreateSlots() {
    while (auto* slot = node().FindBelow<SlotDescriptor>(Search::IncludeInactive)) slot->node().DestroyNow();
    for (int column = 0; column < width; ++column) {
        for (int row = 0; row < height; ++row) SlotDescriptor::Create(node(), {column, row, 0});
    }
}

}  // namespace Vesk::MiniGames::GraphGame
