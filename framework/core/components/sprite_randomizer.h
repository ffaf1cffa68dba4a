#pragma once

#include <vector>

#include "framework/core/declarations.h"

namespace Tarnwick::Utils {

/// Gives a renderer one of several pictures, chosen when it is created.
class SpriteRandomizer : public Component {
public:
    static void Describe(Type<SpriteRandomizer>& type);

    /// The node's own unless set.
    Ref<SpriteRenderer> renderer;
    std::vector<Asset<Sprite>> sprites;

protected:
    void OnCreate() override;
};

}  // namespace Tarnwick::Utils
