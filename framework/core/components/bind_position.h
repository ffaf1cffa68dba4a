#pragma once

#include <string>

#include "framework/core/prelude.h"

namespace Tarnwick::Utils {

/// Keeps its node at a fixed distance from another.
class BindPosition : public Component {
public:
    static void Describe(Type<BindPosition>& type);

    Ref<Node> anchor;
    Vec3 offset{0};
    /// Without an anchor, the node of this name is looked up once the scene is ready.
    std::string goName;

    /// Takes the present distance as `offset`.
    void SetAnchor();
    void Apply();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Routine FindAnchor();
};

}  // namespace Tarnwick::Utils
