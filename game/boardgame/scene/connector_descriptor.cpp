/*
 * Draws one connector between two squares: it sits at the first square, shows the one line picture
 * that fits the direction to the second, and pulses that picture's colour. `InitData` settles
 * place, picture and name on creation, and `OnFrame` then rewrites the colour each frame from the
 * clock or the glow flag. The board uses `InLine` to decide which connectors a highlighted line
 * covers.
 */
#include "game/boardgame/scene/connector_descriptor.h"

#include <algorithm>

#include "game/boardgame/scene/slot_descriptor.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {
namespace {

/// Which eighth of a turn, clockwise from +z, the direction begins.
std::size_t SectorOf(Vec3 delta) {
    constexpr double kSectors = 8;
    constexpr double kTolerance = 1e-6;  // keeps an exact diagonal from falling short of its sector
    const double turns = std::atan2(double{delta.x}, double{delta.z}) / (2 * std::numbers::pi);
    // A negative angle is wrapped by a whole turn first. A delta of (-1, 0, 0) gives -0.25, then
    // 0.75, and so sector 6; (1, 0, 1) gives 0.125 and sector 1.
    return static_cast<std::size_t>((turns < 0 ? turns + 1 : turns) * kSectors + kTolerance);
}

}  // namespace

PLATFORM_TYPE(ConnectorDescriptor, Component);

void ConnectorDescriptor::Describe(Type<ConnectorDescriptor>& type) {
    type.Field("lines", &ConnectorDescriptor::lines)
        .Field("colors", &ConnectorDescriptor::colors)
        .Field("colorsB", &ConnectorDescriptor::colorsB)
        .Field("glowColor", &ConnectorDescriptor::glowColor)
        .Field("connectorType", &ConnectorDescriptor::connectorType)
        .Field("slotDescriptorA", &ConnectorDescriptor::slotDescriptorA)
        .Field("slotDescriptorB", &ConnectorDescriptor::slotDescriptorB);
}

Vec3 ConnectorDescriptor::delta() const {
    return slotDescriptorB->node().localPosition() - slotDescriptorA->node().localPosition();
}

Color ConnectorDescriptor::color() const {
    const auto index = static_cast<std::size_t>(connectorType);
    // A type without an entry in both lists is drawn white instead of reading past the end.
    if (index >= colors.size() || index >= colorsB.size()) return kWhite;
    // The mix runs from 0 to 1 and back over two seconds, so 1.75 s shows the same colour as 0.25
    // s.
    return Lerp(colors[index], colorsB[index], PingPong(static_cast<float>(Time::now()), 1));
}

void ConnectorDescriptor::InitData() {
    if (!slotDescriptorA || !slotDescriptorB) return;
    node().setLocalPosition(slotDescriptorA->node().localPosition());
    const std::size_t sector = SectorOf(delta());
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i]->SetActive(i == sector);
    if (sector < lines.size()) renderer = lines[sector]->FindBelow<SpriteRenderer>();
    if (renderer) renderer->color = color();

    const Int3 a = slotDescriptorA->pos();
    const Int3 b = slotDescriptorB->pos();
    node().setName(fmt::format("{}_{}|{}_{}", a.x, a.z, b.x, b.z));
}

bool ConnectorDescriptor::InLine(const std::vector<Int3>& line, bool x, bool y, bool z) const {
    const auto passes = [&](const SlotDescriptor& end) {
        return std::ranges::any_of(line, [&](Int3 square) { return square.Equals(end.pos(), x, y, z); });
    };
    // Only the ends count: their squares may stand anywhere in `line`, in either order. Both slots
    // must be set.
    return passes(*slotDescriptorA) && passes(*slotDescriptorB);
}

void ConnectorDescriptor::OnFrame() {
    if (!renderer) renderer = node().FindBelow<SpriteRenderer>();
    if (renderer) renderer->color = glowing ? glowColor : color();
}

}  // namespace Vesk::MiniGames::GraphGame
