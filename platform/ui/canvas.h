#pragma once

#include <vector>

#include "platform/render/renderer.h"

namespace Platform {

class Camera;
class Graphic;

PLATFORM_ENUM(CanvasSpace, Screen, World);

/// Draws the graphics below it in hierarchy order, and offers them to the pointer.
///
/// A screen canvas fills its camera's view and is never smaller than the reference size in its own units. A world
/// canvas stays where the scene puts it. A canvas inside another only gives its part a sorting order of its own.
class Canvas : public Renderer {
public:
    static void Describe(Type<Canvas>& type);

    CanvasSpace space = CanvasSpace::Screen;
    Ref<Camera> camera;  ///< Unset: the main camera.
    Vec2 referenceSize{1600, 900};
    float distance = 100;  ///< Of a screen canvas from its camera.

    /// The camera that shows this canvas, or null.
    Camera* viewCamera() const;
    /// Screen pixels to a unit of a screen canvas; 1 for a world canvas.
    float scaleFactor() const;

    /// Fits the canvas to the screen and lays out everything on it.
    void Refresh();
    /// The ray-cast targets under a screen point, topmost first.
    std::vector<Graphic*> GraphicsAt(Vec2 screenPoint) const;

    bool IsSeenBy(const Camera& viewer) const override;
    void Draw(DrawList& list) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Rect localRect() const override;

private:
    const Canvas& outermost() const;
    Vec2 pixelSize() const;
    void FitToScreen();
};

}  // namespace Platform
