/*
 * Lets drawable components be described in scenes, be found while enabled and be tested for
 * visibility. Enabling joins the roster of renderers and disabling leaves it. The default test
 * turns the subclass's local rectangle into a world box, then asks a camera about the node's layer
 * and that box.
 */
#include "platform/render/renderer.h"

#include "platform/render/camera.h"
#include "platform/scene/roster.h"
#include "platform/scene/type.h"

namespace Platform {

PLATFORM_TYPE(Renderer, Component);

void Renderer::Describe(Type<Renderer>& type) {
    type.Field("sortingLayer", &Renderer::sortingLayer)
        .Field("order", &Renderer::sortingOrder)
        .Field("color", &Renderer::color)
        .Field("material", &Renderer::material)
        .Operation("SetAlpha", &Renderer::setAlpha)
        .Operation("SetOrder", [](Renderer& renderer, int order) { renderer.sortingOrder = order; });
}

Bounds Renderer::bounds() const {
    const Rect rect = localRect();
    // The third numbers are 0, so the box is flat in the node's own space before the matrix is
    // applied.
    return Bounds{{rect.center(), 0}, {rect.size(), 0}}.Transformed(node().localToWorld());
}

bool Renderer::isVisible() const {
    // `IsSeenBy` is virtual, so a subclass's own test counts here too.
    const auto sees = [this](const Camera* camera) { return IsSeenBy(*camera); };
    return activeAndEnabled() && std::ranges::any_of(Roster<Camera>::members(), sees);
}

bool Renderer::IsSeenBy(const Camera& camera) const {
    return camera.ShowsLayer(node().layer()) && camera.Sees(bounds());
}

void Renderer::OnEnable() {
    Roster<Renderer>::Join(*this);
}

void Renderer::OnDisable() {
    Roster<Renderer>::Leave(*this);
}

}  // namespace Platform
