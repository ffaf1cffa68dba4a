/*
 * Checks where a screen canvas puts its children and what it draws. Positions are screen points
 * with y going up from the bottom edge, compared after a frame has laid the canvas out. The
 * drawing test reads pixels from a capture instead.
 */
#include "platform/render/screen.h"
#include "platform/ui/layout.h"
#include "tests/platform/ui/ui_scene.h"

namespace Platform {
namespace {

TEST(Canvas, KeepsAnchorsAtTheEdgesOfAnyScreen) {
    const std::string children = R"(
    - {name: Corner, at: [-100, -50], UiRect: {anchor: TopRight, size: 80}}
    - {name: Bar, UiRect: {anchor: Bottom, size: [0, 100], stretch: Width, margin: [50, 0], pivot: [0, 0]}})";
    // The scale is the smaller of width / 1600 and height / 900: 800x600 gives 0.5 rather than
    // 0.67. Corner's middle is then at 800 - 50 and 600 - 25.
    for (const auto& [width, height, scale] : {std::tuple{1600, 900, 1.0f}, {800, 600, 0.5f}, {4200, 1800, 2.0f}}) {
        UiScene scene(children, width, height);
        // Moving the camera must not shift anything on a screen canvas.
        scene.Get("Camera").setPosition({700, -300, -1000});
        scene.Frames();
        EXPECT_THAT(scene.Middle("Corner"), IsAt(width - 100 * scale, height - 50 * scale));
        EXPECT_THAT(scene.Middle("Bar"), IsAt(width / 2, 50 * scale));
        EXPECT_NEAR(scene.Find<UiRect>("Bar").rect().width, width / scale - 100, 0.1);
    }
}

TEST(Canvas, LaysOutTheActiveChildrenAndTheirCopies) {
    UiScene scene(R"(
    - name: Box
      Layout: {flow: Row, spacing: 10, padding: 5, columns: 2}
      children:
        - {name: Back, UiRect: {ignoreLayout: true}}
        - {name: A, UiRect: [100, 40]}
        - {name: Hidden, active: false, UiRect: [500, 500]}
        - {name: B, UiRect: [60, 20]})");
    // The box is 5 + 100 + 10 + 60 + 5 = 180 wide and 40 + 2 * 5 = 50 high. Hidden adds nothing,
    // and Back fills the box without taking a place in the row.
    EXPECT_THAT(scene.Find<UiRect>("Back").rect().size(), IsAt(180, 50));
    EXPECT_THAT(scene.Middle("B"), IsAt(855, 450));

    scene.Get("B").Clone(&scene.Get("Box")).setName("C");
    // In the grid C starts the second row. Columns and rows fit their largest member, so the box
    // is 180 by 80 and C's middle is 710 + 5 + 50 = 765 across.
    const std::tuple<Flow, int, int> rows[] = {{Flow::Row, 890, 450}, {Flow::Column, 800, 410}, {Flow::Grid, 765, 425}};
    for (const auto& [flow, x, y] : rows) {
        scene.Find<Layout>().flow = flow;
        scene.Frames();
        EXPECT_THAT(scene.Middle("C"), IsAt(x, y)) << EnumName(flow);
    }
}

TEST(Canvas, DrawsFillsFadesAndLettersInHierarchyOrder) {
    UiScene scene(R"(
    - {name: Back, Image: {color: "#0000ff"}}
    - {name: Bar, at: [-500, 0], UiRect: 200, Image: {color: "#ff0000", fill: 0.25, fillFrom: Bottom}}
    - {name: Clock, UiRect: 200, Image: {color: "#ff0000", fill: 0.3, fillFrom: Round}}
    - {name: Faded, at: [0, 300], CanvasGroup: 0.2, children: [{name: Red, UiRect: 100, Image: {color: "#ff0000"}}]}
    - {name: Letter, at: [500, 0], UiRect: 300, Label: {text: "■", fontSize: 150, color: "#ff0000"}})");
    const Bitmap picture = Screen::Capture();
    const std::tuple<int, int, int> redness[] = {{-500, -75, 255}, {-500, -25, 0}, {50, 50, 255},
                                                 {80, -10, 255},   {20, -80, 0},   {-50, 50, 0},
                                                 {0, 300, 51},     {500, 0, 255},  {620, 0, 0}};
    // Points are measured from the middle with y up, while bitmap rows run down, hence 450 - y.
    // Faded gives 0.2 * 255 = 51.
    for (const auto& [x, y, red] : redness) EXPECT_NEAR(picture.at(800 + x, 450 - y).r, red, 2) << x << ", " << y;
}

}  // namespace
}  // namespace Platform
