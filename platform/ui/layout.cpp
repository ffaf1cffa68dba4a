/*
 * Measures the child rectangles into a table and sets them out row by row from the top left.
 * `contentSize` and `Arrange` both start from a fresh `Measure`, so nothing is cached between
 * calls. Rows and columns are grids with a single row or column. Children are moved, not resized.
 */
#include "platform/ui/layout.h"

#include <numeric>

#include "platform/scene/type.h"

namespace Platform {

/// The children in rows and columns, each as wide or as high as the largest in it.
struct Layout::Table {
    // In child order, row by row. The pointers are borrowed from the nodes.
    std::vector<UiRect*> cells;
    std::vector<float> widths;
    std::vector<float> heights;
    Vec2 size{0, 0};
};

namespace {

float Span(const std::vector<float>& lengths, float spacing) {
    // Keeps `size() - 1` from wrapping round. Three lengths of 10 with spacing 5 span 40.
    if (lengths.empty()) return 0;
    return std::accumulate(lengths.begin(), lengths.end(), spacing * static_cast<float>(lengths.size() - 1));
}

}  // namespace

PLATFORM_TYPE(Layout, Component);

void Layout::Describe(Type<Layout>& type) {
    type.Field("flow", &Layout::flow)
        .Field("columns", &Layout::columns)
        .Field("spacing", &Layout::spacing)
        .Field("padding", &Layout::padding)
        .Field("align", &Layout::align)
        .Field("minSize", &Layout::minSize)
        .ShortForm("flow");
}

void Layout::OnCreate() {
    UiRect::Of(node());
}

Vec2 Layout::contentSize() const {
    return glm::max(Measure().size + 2.0f * padding, minSize);
}

void Layout::Arrange(const Rect& area) const {
    const Table table = Measure();
    const Vec2 gather = AnchorFraction(align);
    // `gather` shares out the spare room: an area 100 wide with padding 10 and a table of 60 has
    // 20 to spare, so centred content starts at 20.
    const Vec2 bottomLeft = area.min() + padding + (area.size() - 2.0f * padding - table.size) * gather;

    // Y points up, so the walk starts at the top edge and goes down. `corner` is the cell's top
    // left.
    Vec2 corner = bottomLeft + Vec2(0, table.size.y);
    for (std::size_t i = 0; i < table.cells.size(); ++i) {
        const std::size_t column = i % table.widths.size();
        const Vec2 cell{table.widths[column], table.heights[i / table.widths.size()]};
        const Rect child = table.cells[i]->rect();
        // A child's rectangle is counted from its pivot; subtracting `min` puts its bottom left
        // corner, not its pivot, in place.
        table.cells[i]->node().setAnchorOffset(corner - Vec2(0, cell.y) + (cell - child.size()) * gather - child.min());

        const bool endsTheRow = column + 1 == table.widths.size();
        corner = endsTheRow ? Vec2(bottomLeft.x, corner.y - cell.y - spacing) : corner + Vec2(cell.x + spacing, 0);
    }
}

Layout::Table Layout::Measure() const {
    Table table;
    for (const Node* child : node().children()) {
        auto* rect = child->Get<UiRect>();
        if (child->active() && rect && !rect->ignoreLayout) table.cells.push_back(rect);
    }
    const std::size_t count = table.cells.size();
    if (count == 0) return table;

    const std::size_t wanted = flow == Flow::Row ? count : flow == Flow::Grid ? std::max(columns, 1) : 1;
    // No more columns than children, or empty ones would add spacing.
    const std::size_t perRow = std::min(wanted, count);
    table.widths.resize(perRow);
    // Rounds up: 7 children in rows of 3 need 3 rows.
    table.heights.resize((count + perRow - 1) / perRow);
    for (std::size_t i = 0; i < count; ++i) {
        // A child with no size of its own adds no width or height, but still takes a cell and its
        // spacing.
        const Vec2 size = table.cells[i]->ownSize().value_or(Vec2(0));
        table.widths[i % perRow] = std::max(table.widths[i % perRow], size.x);
        table.heights[i / perRow] = std::max(table.heights[i / perRow], size.y);
    }
    table.size = {Span(table.widths, spacing), Span(table.heights, spacing)};
    return table;
}

}  // namespace Platform
