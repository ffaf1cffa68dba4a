#pragma once

#include "game/boardgame/model/int3.h"
#include "game/boardgame/renderers/slot_renderer.h"

namespace Vesk::MiniGames::GraphGame {

/// A square in the scene, with a copy of the level's grid cutout to glow and to be tapped.
class SlotDescriptor : public Component {
public:
    static void Describe(Type<SlotDescriptor>& type);

    Ref<SlotRenderer> slotRenderer;
    Ref<Node> go;

    /// On a new child of `parent`.
    static SlotDescriptor& Create(Node& parent, Int3 pos);

    Int3 pos() const { return Int3(node().localPosition()); }

    /// Names the node, as "slot_3_5", and builds the picture anew.
    void InitData();
    void Glow(bool on, GlowType type);
    void ClearGlow();
    bool CollidesWithRay(const Ray& ray) const;

protected:
    void OnCreate() override { InitData(); }
};

/// Lays out a rectangle of squares in x/y below its node.
class SlotHelper : public Component {
public:
    static void Describe(Type<SlotHelper>& type);

    int width = 6;
    int height = 6;

    /// Replaces the squares there are.
    void CreateSlots();

protected:
    void OnLoaded() override { CreateSlots(); }
};

}  // namespace Vesk::MiniGames::GraphGame
