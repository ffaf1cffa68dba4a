#pragma once

#include "platform/physics/joint.h"

namespace Platform {

/// A line that hangs between two nodes, drawn by the `LineRenderer` on its own node. While it is enabled, a body at or
/// above `to` cannot get further from `from` than the rope is long; without one it is only a picture.
class Rope : public Joint {
public:
    static void Describe(Type<Rope>& type);

    /// This node by default.
    Ref<Node> from;
    Ref<Node> to;
    /// 0 takes the distance between the ends, times `slack`, at the start and at each `Rebuild`.
    float length = 0;
    float slack = 1;

    /// Lays the rope afresh between its ends.
    void Rebuild();

    BodyBase* body() const override;
    void Apply(Link& link) override;

protected:
    void OnFirstFrame() override { Rebuild(); }
    void OnLateFrame() override { Draw(); }

private:
    Vec3 start() const { return (from ? *from : node()).position(); }
    void Draw() const;

    float laidLength = 0;
};

}  // namespace Platform
