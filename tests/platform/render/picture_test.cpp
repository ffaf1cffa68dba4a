/*
 * Draws small scenes and reads single pixels back, to check placing, sorting, cameras, materials,
 * batching, post-processing and damaged sprites. The fixture writes its sprites into a temporary
 * folder; Show then builds a scene with a grey camera view and the given nodes, and At takes a
 * picture and returns one pixel of it. Files that a test adds or damages must be in place before
 * Show. Loading and drawing report errors to the scene, and TakeErrors hands them over and clears
 * them. The last two tests do not use the fixture.
 */
#include "platform/assets/content.h"
#include "platform/core/files.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/post/post_layer.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "tests/support/pixels.h"
#include "tests/support/test_scene.h"

namespace Platform {
namespace {

using testing::HasSubstr;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};

/// A grey screen of 200 x 100 pixels at a pixel to a unit, with two sprites of 40 x 40 round their pivots: "flag", red
/// but for its green top left quarter, and "wall", all red and patched as solid.
class Picture : public testing::Test {
protected:
    Picture() {
        std::filesystem::create_directory(baked.path() / "art");
        SpriteHeader header{.left = -20, .top = 20, .sheetX = 50};
        Bitmap flag(40, 40, kRed);
        // Row 0 is the top of the bitmap, so this is the upper left quarter.
        for (int y = 0; y < 20; ++y) std::fill_n(&flag.at(0, y), 20, kGreen);
        SpriteFile::Write(baked.path() / "art/flag.sprite", header, flag);
        // The flag is already written, so only the wall gets patches: its upper 30 rows are solid,
        // and the lower 10 are not marked so although they are just as red.
        header.patches = {{{0, 0, 40, 30}, true}, {{0, 30, 40, 10}, false}};
        SpriteFile::Write(baked.path() / "art/wall.sprite", header, Bitmap(40, 40, kRed));
    }

    void Show(const std::string& nodes) {
        EngineOptions options = TestScene::Options();
        options.bakedDir = baked.path();
        options.width = 200;
        options.height = 100;
        // Replaces any scene from an earlier call, which lets a test go through many cases. The
        // nodes are appended to the same list as the camera and must be list items themselves. A
        // size of 50 is half the view's height.
        scene.emplace("- {name: Eye, at: [0, 0, -100], Camera: {size: 50, background: '#808080'}}\n" + nodes, options);
    }

    /// The pixel at a point of the world.
    static Pixel At(int x, int y) { return Screen::Capture().at(100 + x, 49 - y); }

    // Declared before the scene, so that the folder is removed only after the scene is gone.
    TempDir baked;
    std::optional<TestScene> scene;
};

TEST_F(Picture, SpritesStandUprightWhereTheyArePut) {
    struct Case {
        const char* node;
        int greenX, greenY;
    };
    // The point is one that the green quarter must cover. With inPlace the sheet offset of 50
    // moves it from -10 to 40; a size of 180 x 20 stretches it to x -90 to 0; fillView ignores the
    // node's place. A texture offset of 1.5 wraps round to a half, and a sprite turned by 180
    // degrees is seen from behind, mirrored.
    for (const auto& [node, x, y] : {Case{"SpriteRenderer: flag", -10, 10},
                                     {"SpriteRenderer: {sprite: flag, flipX: true}", 10, 10},
                                     {"SpriteRenderer: {sprite: flag, inPlace: true}", 40, 10},
                                     {"SpriteRenderer: {sprite: flag, size: [180, 20]}", -80, 5},
                                     {"SpriteRenderer: {sprite: flag, fillView: true}, at: [9000, 0]", -99, 49},
                                     {"SpriteRenderer: {sprite: flag, material: {textureOffset: [1.5, 0]}}", 10, 10},
                                     {"SpriteRenderer: flag, rotation: 90", -10, -10},
                                     {"SpriteRenderer: flag, rotation: [0, 180, 0]", 10, 10}}) {
        Show(fmt::format("- {{name: Flag, {}}}", node));
        EXPECT_THAT(At(x, y), LooksLike(0, 255, 0)) << node;
    }
}

TEST_F(Picture, WhatIsOnTopGoesByLayerThenOrderThenDistanceThenTheFile) {
    struct Case {
        const char* red;
        int redZ;
        bool redOnTop;
    };
    // Blue is at z 0 with order 0 and comes later in the file, which decides the first case. The
    // smallest int must still sort below 0, though subtracting or negating it would overflow. In
    // the last two cases red has the higher order but lies behind the camera or too far away to be
    // drawn.
    for (const auto& [red, z, redOnTop] : {Case{"", 0, false},
                                           {"", -1, true},
                                           {"order: 1", 50, true},
                                           {"order: -2147483648", -50, false},
                                           {"order: -9, sortingLayer: 1", 0, true},
                                           {"order: 1", -100000, false},
                                           {"order: 1", 30000, false}}) {
        Show(fmt::format("- {{name: Red, at: [0, 0, {}], SpriteRenderer: {{sprite: wall, {}}}}}\n", z, red) +
             "- {name: Blue, SpriteRenderer: {size: 40, color: '#0000ff'}}");
        EXPECT_EQ(At(0, 0) == kRed, redOnTop) << red << " at z " << z;
    }
}

TEST_F(Picture, CamerasDrawTheirLayersInOrderOfDepth) {
    Show(R"(
- {name: Popup, at: [1000, 0, -50], Camera: {orthographic: false, fieldOfView: 90, depth: 1, layers: [5]}}
- {name: Stage, SpriteRenderer: {size: 40, color: '#0000ff', order: 9}}
- {name: Page, at: [1000, 0, 50], layer: 5, SpriteRenderer: wall}
- {name: Unseen, at: [1000, 0], SpriteRenderer: {size: 400}})");
    // With a field of view of 90 degrees, Page at a distance of 100 is drawn at half a pixel to a
    // unit: 10 pixels to each side. Beyond that Stage shows, because the second camera draws over
    // the first one's picture without clearing it.
    EXPECT_EQ(At(8, 0), kRed);
    EXPECT_THAT(At(12, 0), LooksLike(0, 0, 255)) << "twice as far is half as large";
    EXPECT_TRUE(scene->Find<Renderer>("Page").isVisible());
    // It stands in full view of Popup, but on a layer that camera does not draw, and far outside
    // the view of Eye.
    EXPECT_FALSE(scene->Find<Renderer>("Unseen").isVisible());
}

TEST_F(Picture, MaterialsChangeTheInk) {
    struct Case {
        const char* material;
        Pixel inside, beside;
    };
    constexpr Pixel kGrey{128, 128, 128};
    // Half alpha mixes red with the grey to (191, 64, 64), so the wall's solid patch has to be
    // blended here after all. A contrast of 0 flattens everything to 0.5, and the brightness takes
    // it to 0.25, or 64. Without its keyword _Glow changes nothing.
    for (const auto& [material, inside, beside] :
         {Case{"{_Alpha: 0.5}", {191, 64, 64}, kGrey},
          {"{_Value: 1}", {255, 255, 255}, kGrey},
          {"{_TintColor: '#800000'}", {128, 0, 0}, kGrey},
          {"Additive", {255, 128, 128}, kGrey},
          {"{_Glow: 2}", kRed, kGrey},
          {"{keywords: GLOW_ON, _Glow: 2}", {255, 66, 31}, kGrey},
          {"{keywords: NEGATIVE_ON}", {0, 255, 255}, kGrey},
          {"{keywords: CONTRAST_ON, _Contrast: 0, _Brightness: -0.25}", {64, 64, 64}, kGrey},
          {"{keywords: OUTBASE_ON, _OutlineColor: '#00ff00'}", kRed, kGreen},
          {"{keywords: OUTBASE_ON, _OutlineAlpha: 0}", kRed, kGrey},
          {"{keywords: [OUTBASE_ON, ONLYOUTLINE_ON], _OutlineColor: '#00ff00'}", kGrey, kGreen}}) {
        Show(fmt::format("- {{name: Wall, SpriteRenderer: {{sprite: wall, material: {}}}}}", material));
        EXPECT_THAT(At(0, 0), LooksLike(inside.r, inside.g, inside.b)) << material;
        // The wall ends at x 20, so this pixel is three beyond its edge, where only an outline can
        // put colour.
        EXPECT_THAT(At(23, 0), LooksLike(beside.r, beside.g, beside.b)) << material;
    }
}

TEST_F(Picture, ACoverOpensFromTheMiddleAndWhatItShowsThereFadesInWithIt) {
    Show("- {name: Cover, SpriteRenderer: {fillView: true, material: {shading: Cover, texture: wall}}}");
    // The grey behind is 128 and the cover is black. At 0.2 the middle shows 0.2 x 128 = 26 and
    // the corner is still covered; close to 1 both show the full grey.
    for (const auto& [value, middle, corner] :
         {std::tuple{0.0f, 0, 0}, {0.2f, 26, 0}, {0.5f, 64, 0}, {0.999f, 128, 128}}) {
        scene->Find<Renderer>().material.SetFloat("_Value", value);
        EXPECT_NEAR(At(0, 0).g, middle, 4) << value;
        EXPECT_NEAR(At(99, 49).g, corner, 4) << value;
    }
}

TEST_F(Picture, LikeNeighboursShareABatchAndSolidPaintIsNotBlended) {
    Show("- {each: {n: 1..3}, name: Flag$n, SpriteRenderer: flag}\n- {name: Wall, SpriteRenderer: wall}");
    std::vector<DrawList::Blend> blends;
    const DrawList list = DrawList::Of(*Camera::main());
    for (const DrawList::Batch& batch : list.batches()) blends.push_back(batch.state.blend);
    using enum DrawList::Blend;
    // The three flags share the first batch. The wall needs two: its solid patch replaces what is
    // there, and the rest is blended.
    EXPECT_THAT(blends, testing::ElementsAre(Over, Replace, Over));
}

TEST_F(Picture, AnOpaquePictureOverTheWholeViewHidesAllThatIsDrawnBeforeIt) {
    struct Case {
        const char* over;
        std::optional<std::size_t> covering;
        Pixel seen;
    };
    constexpr Pixel kBlue{0, 0, 255, 255};
    // Batch 0 is the flag unless Over is sorted below it. A colour with alpha, or a width of 150
    // in a view of 200, covers nothing. The wall stretched to 400 x 200 has its solid part from y
    // 100 down to -50, just enough for the whole view.
    for (const auto& [over, covering, seen] :
         {Case{"{fillView: true, color: '#0000ff', order: 5}", 1, kBlue},
          {"{size: [400, 200], color: '#0000ff', order: 5}", 1, kBlue},
          {"{fillView: true, color: '#0000ff80', order: 5}", std::nullopt, {128, 0, 128, 255}},
          {"{size: [150, 200], color: '#0000ff', order: 5}", std::nullopt, kBlue},
          {"{fillView: true, color: '#0000ff', order: -5}", 0, kRed},
          {"{sprite: wall, size: [400, 200], order: 5}", 1, kRed}}) {
        Show(fmt::format("- {{name: Flag, SpriteRenderer: flag}}\n- {{name: Over, SpriteRenderer: {}}}", over));
        // An empty result means that no batch hides the ones before it, and all of them must be
        // drawn.
        EXPECT_EQ(DrawList::Of(*Camera::main()).CoveringBatch(), covering) << over;
        EXPECT_THAT(At(10, -10), LooksLike(seen.r, seen.g, seen.b)) << over;
    }
}

TEST_F(Picture, AStillBottomDrawnAgainAndAgainStaysRightAndChangesAtOnce) {
    Show(
        "- {name: Back, SpriteRenderer: {sprite: wall, size: [400, 200]}}\n- {name: Flag, at: [30, 0], SpriteRenderer: "
        "flag}");
    const auto showsBoth = [](Pixel back) {
        const Bitmap picture = Screen::Capture();
        // The samples are the backdrop at x -50, and the green and the lower right red part of the
        // flag, which stands at x 30.
        return picture.at(50, 49) == back && picture.at(120, 39) == kGreen && picture.at(140, 59) == kRed;
    };
    // Long enough for the bottom to be kept as a picture of its own.
    for (int picture = 0; picture < 40; ++picture) ASSERT_TRUE(showsBoth(kRed)) << picture;

    scene->Find<Renderer>("Back").color = kBlack;
    // The very next picture must show the new colour; a kept picture of the bottom must not
    // outlive a change to what is in it.
    EXPECT_TRUE(showsBoth({0, 0, 0, 255}));
    scene->Get("Flag").setPosition({-60, 0, 0});
    EXPECT_EQ(At(-70, 10), kGreen);
    scene->Get("Eye").setPosition({2, 0, -100});  // two pixels
    // With the camera 2 units to the right, the flag's green at x -70 is found at pixel 100 - 70 -
    // 2 = 28, and it must stay there once the bottom is kept again.
    for (int picture = 0; picture < 40; ++picture) ASSERT_EQ(Screen::Capture().at(28, 39), kGreen) << picture;
}

TEST_F(Picture, ALineKeepsItsWidthRoundACorner) {
    Show("- {name: Rope, LineRenderer: {points: [[-40, 0], [0, 0], [0, 40]], width: 10, color: '#ff0000'}}");
    // The line reaches 5 units to each side of its path. The point (3, -4) is on the outside of
    // the bend, where two plain segments would leave a gap.
    for (const auto& [x, y] : {std::pair{-20, 3}, {3, -4}, {-4, 20}}) EXPECT_EQ(At(x, y), kRed) << x << ", " << y;
    // These lie just past the line's edge on each segment and beyond its end, which has no cap.
    for (const auto& [x, y] : {std::pair{-20, 5}, {5, 0}, {-42, 0}}) EXPECT_NE(At(x, y), kRed) << x << ", " << y;
}

TEST_F(Picture, PostProcessingBendsWhatIsBelowItAndNotWhatIsAbove) {
    Show(R"(
- {name: Wall, SpriteRenderer: wall}
- name: Post
  Camera: {depth: 1, layers: []}
  PostLayer: {antialiasing: FastApproximate}
  PostVolume: {profile: {lensDistortion: {intensity: 100}}}
- {name: Hud, at: [1000, 0, -100], Camera: {size: 50, depth: 2}}
- {name: Button, at: [1000, 0], SpriteRenderer: {size: 10, color: '#00ff00'}})");
    // The wall ends at 20 and gets here only because the distortion stretches it. The button,
    // drawn by a later camera, keeps its exact edge at 5.
    EXPECT_THAT(At(30, 0), LooksLike(255, 0, 0));
    EXPECT_EQ(At(4, 0), kGreen);
    EXPECT_THAT(At(6, 0), LooksLike(255, 0, 0));

    scene->Find<PostLayer>().setEnabled(false);
    EXPECT_THAT(At(30, 0), LooksLike(128, 128, 128));
}

TEST_F(Picture, ASpriteCutShortIsFoundAsItLoadsAndDrawnAsAMissingOneIs) {
    const std::filesystem::path file = baked.path() / "art/wall.sprite";
    // Four bytes too few contradict the header, so the damage shows on loading, before any pixels
    // are decoded.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 4);
    Show("- {name: Wall, SpriteRenderer: wall}");
    EXPECT_THAT(scene->TakeErrors(), HasSubstr("wall.sprite: damaged"));
    EXPECT_THAT(At(0, 0), LooksLike(128, 128, 128));  // not the black of its solid part
    // The drawing in between has not reported it a second time.
    EXPECT_EQ(scene->TakeErrors(), "");
}

TEST_F(Picture, PixelsAreReadOnlyForAPictureAndDamageIsReportedOnce) {
    const std::filesystem::path file = baked.path() / "art/flag.sprite";
    std::string damaged = Files::Read(file);
    // Spoils the last four bytes but keeps the length, so that only decoding the pixels can bring
    // the damage to light.
    std::fill_n(damaged.end() - 4, 4, '\xff');
    Files::Replace(file, damaged);
    Show("- {name: Flag, at: [5, 0], active: false, SpriteRenderer: flag}");
    // The bounds come from the header, so they are right even for an inactive sprite whose pixels
    // have not been read.
    EXPECT_EQ(scene->Find<Renderer>().bounds(), (Bounds{{5, 0, 0}, {40, 40, 0}}));
    scene->Get("Flag").SetActive(true);
    scene->Frames(3);
    // Running frames does not read the pixels, even with the sprite active; taking a picture does.
    EXPECT_EQ(scene->TakeErrors(), "");

    EXPECT_THAT(At(0, 0), LooksLike(128, 128, 128));
    EXPECT_THAT(scene->TakeErrors(), HasSubstr("flag.sprite: damaged"));
    Screen::Capture();
    // Another picture does not try the damaged file again and so reports nothing new.
    EXPECT_EQ(scene->TakeErrors(), "");
    EXPECT_THROW(Sprite::Load("flag#missing"), ContentError);
    // A name that climbs out of the sprite folder is refused in the same way as a missing part.
    EXPECT_THROW(Sprite::Load("../../flag"), ContentError);
}

TEST_F(Picture, ALargeSpriteArrivesWholeAndInPlaceAndItsDamageIsReported) {
    // Large enough to be sent a band of rows at a time; the stripes do not keep to any band.
    constexpr Pixel kBlue{0, 0, 255, 255};
    Bitmap stripes(800, 700, kRed);
    // At 8 pixels to a unit the picture is 100 x 87.5 units. Green takes 300 rows, down to y 6.25,
    // blue 201 rows, down to about -18.9, and red the rest.
    std::fill_n(stripes.pixels.begin(), 800 * 300, kGreen);
    std::fill_n(stripes.pixels.begin() + 800 * 300, 800 * 201, kBlue);
    const SpriteHeader header{.pixelsPerUnit = 8, .left = -50, .top = 43.75f};
    SpriteFile::Write(baked.path() / "art/stripes.sprite", header, stripes);
    std::string damaged = Files::Read(baked.path() / "art/stripes.sprite");
    std::fill_n(damaged.end() - 4, 4, '\xff');
    Files::Replace(baked.path() / "art/torn.sprite", damaged);

    Show("- {name: Stripes, SpriteRenderer: stripes}\n- {name: Torn, at: [60, 0], SpriteRenderer: torn}");
    EXPECT_THAT(At(0, 30), LooksLike(0, 255, 0));
    EXPECT_THAT(At(0, 0), LooksLike(0, 0, 255));
    EXPECT_THAT(At(-45, -30), LooksLike(255, 0, 0));
    EXPECT_THAT(At(45, -40), LooksLike(255, 0, 0));
    EXPECT_THAT(scene->TakeErrors(), HasSubstr("torn.sprite: damaged"));
    // Only Torn reaches this far right. It is damaged in its last bytes alone, yet none of it may
    // be drawn.
    EXPECT_THAT(At(75, 0), LooksLike(128, 128, 128));
}

TEST(Camera, ScreenPointsRaysAndWorldPointsAgree) {
    for (const char* lens : {"size: 300", "orthographic: false", "viewport: [0.5, 0, 0.5, 1]"}) {
        const TestScene scene(
            fmt::format("- {{name: Eye, at: [70, 20, -900], rotation: [20, 5, 30], Camera: {{{}}}}}", lens));
        // The camera is turned about all three axes, so a wrong sign or order of rotations cannot
        // cancel out.
        const Camera& camera = *Camera::main();
        const Vec3 point(120, -260, 40);
        const Vec3 onScreen = camera.WorldToScreenPoint(point);
        // The screen point keeps its depth in z, without which the way back would be ambiguous.
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(onScreen), point), 0.01f) << lens;

        const Ray ray = camera.ScreenPointToRay(Vec2(onScreen));
        // Walking along the ray by the plain distance reaches the point only if the ray's
        // direction has length 1.
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, point)), point), 0.01f) << lens;

        const Vec4 clip = camera.worldToClip() * Vec4(point, 1);
        // Dividing by w gives -1 to 1, which is brought to 0 to 1. The viewport point is relative
        // to the camera's own rectangle, so this also holds for the camera that fills half the
        // screen.
        EXPECT_LT(glm::distance(Vec2(clip) / clip.w / 2.0f + 0.5f, Vec2(camera.WorldToViewportPoint(point))), 1e-4f);
    }
}

TEST(ScreenMode, NamesItsRateOnlyWhenTheDisplayGivesOne) {
    EXPECT_EQ((ScreenMode{1920, 1080, 60}).ToString(), "1920 x 1080 @ 60Hz");
    // A rate of 0 stands for an unknown one and is left out of the name.
    EXPECT_EQ((ScreenMode{1600, 900, 0}).ToString(), "1600 x 900");
}

}  // namespace
}  // namespace Platform
