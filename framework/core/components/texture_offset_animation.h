#pragma once

#include "framework/core/declarations.h"

namespace Tarnwick::Utils {

/// Slides a renderer's picture within its outline.
class TextureOffsetAnimation : public Component {
public:
    static void Describe(Type<TextureOffsetAnimation>& type);

    /// The node's own unless set.
    Ref<Renderer> renderer;
    Vec2 speed{0};  // picture sizes a second
    /// Applies across only.
    float speedFactor = 1;

    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Vec2 offset_{0};
};

}  // namespace Tarnwick::Utils
