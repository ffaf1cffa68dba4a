#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/events/pointer_event.h"

namespace Platform {

class NavigationRouter;
class PointerRouter;

/// A graphic found under a screen point.
struct UiHit {
    Ref<Node> node;
    Ref<Camera> camera;
};

/// The engine's UI event service: routes the pointer, and keeps the selection that keys and pads steer.
class UiEvents {
public:
    static UiEvents& Get();

    UiEvents();
    ~UiEvents();

    /// While false, no events are sent.
    bool enabled = true;

    /// The selected node, or null.
    Node* selected() const;
    /// Null clears the selection.
    void Select(Node* node);

    /// Every ray-cast target under a screen point, topmost first.
    std::vector<UiHit> Raycast(Vec2 screenPoint) const;
    /// The node that a press at this point would hit, or null.
    Node* TopAt(Vec2 screenPoint) const;
    /// A screen point at which a press hits `node` or something below it, as near its middle as can be. None when the
    /// node is hidden, off screen or wholly covered.
    std::optional<Vec2> PointOn(const Node& node) const;

private:
    void Update();

    Ref<Node> selected_;
    std::unique_ptr<PointerRouter> pointer;
    std::unique_ptr<NavigationRouter> navigation;
};

}  // namespace Platform
