#pragma once

#include <vector>

#include "framework/core/prelude.h"
#include "platform/math/random.h"

namespace Platform {
class Renderer;
}

namespace Tarnwick::PostProcessing {

/// Makes a tiled picture of grain flicker, by sliding and scaling it at random.
class Noiser : public Component {
public:
    static void Describe(Type<Noiser>& type);

    Color color;
    std::vector<Vec2> scales;
    /// Unset: the renderer on this node.
    Ref<Renderer> meshRenderer;

    void SetColor(Color tint);
    void SetColor() { SetColor(color); }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    float timer = 0;
    Random random{0};
};

}  // namespace Tarnwick::PostProcessing
