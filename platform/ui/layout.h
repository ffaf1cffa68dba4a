#pragma once

#include <vector>

#include "platform/ui/ui_rect.h"

namespace Platform {

PLATFORM_ENUM(Flow, Row, Column, Grid);

/// Lines up the active children that have a rectangle. A child's local position counts from its place in the line.
class Layout : public Component {
public:
    static void Describe(Type<Layout>& type);

    Flow flow = Flow::Column;
    int columns = 1;  ///< Of a grid.
    float spacing = 0;
    Vec2 padding{0, 0};
    Anchor align = Anchor::Center;  ///< Where the children gather when there is room to spare.
    Vec2 minSize{0, 0};

    /// The size that just holds the children.
    Vec2 contentSize() const;
    /// Puts the children in their places inside `area`.
    void Arrange(const Rect& area) const;

private:
    struct Table;

    void OnCreate() override;
    Table Measure() const;
};

}  // namespace Platform
