#pragma once

#include <optional>

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace Platform {

class Canvas;
class DrawList;
class UiRect;

/// Something a canvas draws in a node's rectangle, and that the pointer can hit.
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    Color color{1, 1, 1, 1};
    Color tint{1, 1, 1, 1};  ///< Multiplied with the colour. Selectables show their state with it.
    bool raycastTarget = true;

    UiRect& rect() const;
    Canvas* canvas() const;

    /// The size the graphic has when nothing says otherwise.
    virtual std::optional<Vec2> naturalSize() const { return std::nullopt; }
    /// Draws in `shade`: the colour with tint and group alpha applied.
    virtual void Paint(DrawList& list, Color shade) = 0;

protected:
    void OnCreate() override;
};

}  // namespace Platform
