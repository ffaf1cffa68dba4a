#pragma once

#include "game/boardgame/model/slot.h"

namespace Vesk::MiniGames::GraphGame {

/// A way between two squares in the scene, drawn as a pulsing line.
class ConnectorDescriptor : public Component {
public:
    static void Describe(Type<ConnectorDescriptor>& type);

    /// One for each eighth of a turn, clockwise from straight up the board.
    std::vector<Ref<Node>> lines;
    /// By connector type; the line pulses between the two.
    std::vector<Color> colors;
    std::vector<Color> colorsB;
    Color glowColor;
    SlotConnector::ConnectorType connectorType = SlotConnector::ConnectorType::All;
    Ref<SlotDescriptor> slotDescriptorA;
    Ref<SlotDescriptor> slotDescriptorB;

    bool glowing = false;
    Ref<SpriteRenderer> renderer;

    Int3 pos() const { return Int3(node().localPosition()); }
    Vec3 delta() const;
    Color color() const;

    /// Places and names the node, and picks the line's picture.
    void InitData();
    /// Whether both ends lie on the line, by the flagged coordinates.
    bool InLine(const std::vector<Int3>& line, bool x, bool y, bool z) const;
    void Glow(bool value) { glowing = value; }

protected:
    void OnCreate() override { InitData(); }
    void OnFrame() override;
};

}  // namespace Vesk::MiniGames::GraphGame
