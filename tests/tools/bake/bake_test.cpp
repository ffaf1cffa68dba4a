/*
 * Bakes small content folders and checks what comes out. A test writes a sheet or a storyboard
 * into a temporary folder, bakes it, and then looks at the errors, the count of files made, the
 * baked files themselves, or how an engine pointed at the baked folder shows them. Each bake uses
 * a new oven, so what carries over from one to the next is on disk.
 */
#include "platform/assets/content.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/video/video_player.h"
#include "tests/support/pixels.h"
#include "tests/support/test_scene.h"
#include "tools/bake/art/sprite_jobs.h"
#include "tools/bake/compositing.h"
#include "tools/bake/oven.h"
#include "tools/bake/video/video_jobs.h"

namespace Bake {
namespace {

using namespace Platform;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

class Baking : public testing::Test {
protected:
    Baking() {
        fs::create_directories(content / "art");
        fs::create_directories(content / "videos");
        // The sheets below use filters such as #ink and #wash without defining them; the
        // definitions come from this file.
        fs::copy(EngineOptions::DefaultContentDir() / "art/defs.svg", content / "art");
    }

    void Draw(const std::string& groups) const {
        WriteFile(content / "art/sheet.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)" + groups + "</svg>");
    }

    /// Answers how many files had to be made.
    int Bake(const fs::path& cache = {}) {
        Oven oven(baked, {2, cache});
        oven.Bake(content, std::array{Recipe{"art", ".svg", PlanSprites}});
        oven.Bake(content, std::array{Recipe{"videos", ".yaml", PlanVideo}});
        oven.Finish();
        // Replaced by each bake, so a test that bakes repeatedly sees the errors of the last one
        // alone.
        errors = oven.errors();
        return oven.madeCount();
    }

    fs::path FileOf(const std::string& key) const { return baked / SpriteFile::PathOf("sheet#" + key); }

    EngineOptions Options() const {
        EngineOptions options = TestScene::Options();
        options.bakedDir = baked;
        options.width = 160;
        options.height = 120;
        return options;
    }

    // Comes before the two paths because they are built from it.
    TempDir folder;
    fs::path content = folder.path() / "content";
    fs::path baked = folder.path() / "baked";
    std::vector<std::string> errors;
};

TEST_F(Baking, SpritesAreTrimmedToTheirInkRoundTheirPivots) {
    Draw(
        R"svg(<defs><rect id="brick" width="20" height="10"/><g id="pair"><use href="#brick"/><use href="#brick" y="10"/></g></defs>
        <g id="moved" transform="translate(300 -50)"><use href="#pair"/></g>
        <g id="pinned" data-pivot="10 5"><use href="#moved" x="-300" y="50"/></g>
        <g id="glow" data-pivot="center"><rect x="40" width="50%" height="10" fill="url(#glow)"/></g>
        <g id="arc"><path d="M0 0a30 30 0 1 1 1 0z"/></g>
        <g id="line" filter="url(#ink)"><path d="M0 0h80" stroke="#000" stroke-width="8"/></g>
        <g id="tile" data-crop="0 0 30 40"><circle r="500"/></g>)svg");
    Bake();
    ASSERT_THAT(errors, ElementsAre());

    const TestScene scene({}, Options());
    // Keys keep the order of the sheet, and what stands inside <defs> is not a sprite.
    EXPECT_THAT(Sprite::KeysOf("sheet"), ElementsAre("moved", "pinned", "glow", "arc", "line", "tile"));
    // The group is moved by -50 in SVG, where y goes down; in the scene it goes up, so this is 50.
    EXPECT_EQ(Sprite::Load("sheet#moved")->sheetPosition(), Vec2(300, 50));
    // Rectangles are relative to the pivot with y up. For pinned, the <use> undoes the move, so
    // the ink covers 0 to 20 both ways; less the pivot of 10 and 5 that is -10 to 10 across and,
    // turned over, -15 to 5 up. The tile follows its crop exactly, however large its circle, while
    // the line gets more room because the ink filter roughens its edge.
    for (const auto& [key, rect, tolerance] : {std::tuple{"moved", Rect{0, -20, 20, 20}, 1.5f},
                                               {"pinned", {-10, -15, 20, 20}, 1.5f},
                                               {"glow", {-25, -5, 50, 10}, 1.5f},
                                               {"arc", {-29.5f, 0, 60, 60}, 2},
                                               {"line", {0, -4, 80, 8}, 4},
                                               {"tile", {0, -40, 30, 40}, 0.01f}}) {
        const Rect found = Sprite::Load(std::string("sheet#") + key)->rect();
        EXPECT_LT(glm::distance(found.min(), rect.min()), tolerance) << key;
        EXPECT_LT(glm::distance(found.max(), rect.max()), tolerance) << key;
    }
}

TEST_F(Baking, ALargeWashLooksTheSameAsFromTheConverterAndIsPatched) {
    // Behind a <use> the filter is left to rsvg-convert.
    Draw(R"svg(<g id="quick" data-crop="-200 -200 400 400"><g id="pond" transform="rotate(20)" opacity=".999">
          <circle r="170" fill="#4f9aa3" filter="url(#wash)"/></g></g>
        <g id="slow" data-crop="-200 -200 400 400"><use href="#pond"/></g>)svg");
    Bake();
    const BakedSprite quick(FileOf("quick"));
    const BakedSprite slow(FileOf("slow"));
    float difference = 0;
    for (std::size_t i = 0; i < slow.picture.pixels.size(); ++i) {
        // `at` checks the index, so a quick picture that is smaller than the slow one throws
        // instead of being read past its end.
        difference += glm::distance(ToVector(quick.picture.pixels.at(i)), ToVector(slow.picture.pixels[i]));
    }
    // The mean over the picture is judged, so single pixels may differ more than this.
    EXPECT_LT(difference / static_cast<float>(slow.picture.pixels.size()), 0.015f);

    // Wipes each patch from a copy of the picture. A solid patch must be practically opaque
    // throughout, and what remains must equal an empty bitmap, or some ink would never be drawn.
    Bitmap leftOver = quick.picture;
    for (const auto& [area, solid] : quick.header.patches) {
        for (int y = area.y; y < area.y + area.height; ++y) {
            for (Pixel& pixel : std::span(&leftOver.at(area.x, y), area.width)) {
                ASSERT_TRUE(!solid || pixel.a > 250);
                pixel = {};
            }
        }
    }
    EXPECT_TRUE(std::ranges::any_of(quick.header.patches, &SpritePatch::solid));
    EXPECT_TRUE(leftOver.pixels == Bitmap(leftOver.width, leftOver.height).pixels) << "ink outside every patch";
}

TEST_F(Baking, OnlyWhatChangedIsMadeAgain) {
    const auto draw = [&](int starSize, const char* extra) {
        Draw(fmt::format(R"(<defs><circle id="star" r="{}"/></defs><g id="sky"><use href="#star"/></g>
                            <g id="ground"><rect width="9" height="9"/></g>{})",
                         starSize, extra));
    };
    const fs::path cache = folder.path() / "cache";
    draw(5, R"(<g id="stone"><circle r="2"/></g>)");
    // Three sprites and the list of keys.
    EXPECT_EQ(Bake(cache), 4);
    // Nothing has changed, so the files already baked are enough even without the cache.
    EXPECT_EQ(Bake(), 0);

    // The sky changes only through the star it uses, and dropping the stone changes the list. The
    // ground must be left alone.
    draw(6, "");
    EXPECT_EQ(Bake(cache), 2) << "the sky and the list of keys";
    EXPECT_FALSE(fs::exists(FileOf("stone")));

    fs::remove_all(baked);
    // The files come back from the cache, which does not count as making them.
    EXPECT_EQ(Bake(cache), 0);
    EXPECT_TRUE(fs::exists(FileOf("ground")));
}

TEST_F(Baking, AWrongSheetIsNamedWithItsFault) {
    for (const auto& [groups, fault] : {std::pair{"\n\n<g id='a'>", "line 3"},
                                        {"<g id='a'/><g id='a'/>", "two groups are #a"},
                                        {"<g id='a' filter='url(#inc)'/>", "nothing is defined as #inc"},
                                        {"<g id='a'><use href='#a'/></g>", "draws itself"},
                                        {"<g id='../a'/>", "cannot be a key"},
                                        {"<g id='a'><circle r='90000'/></g>", "too large"}}) {
        Draw(groups);
        Bake();
        // Exactly one error per sheet: a fault must not set off further complaints.
        EXPECT_THAT(errors, ElementsAre(testing::AllOf(HasSubstr("sheet"), HasSubstr(fault))));
    }
}

TEST_F(Baking, AStoryboardBecomesAVideoThatPlaysToItsEnd) {
    Draw(R"(<g id="ball"><circle r="200" fill="#c83c28"/></g>)");
    WriteFile(content / "videos/roll.yaml", R"(
{seconds: 2, size: [256, 144], background: "#283c78",
 layers: [{sprite: sheet#ball, at: [-500, 0], keys: [{t: 1, at: [500, 0]}]}]})");
    Bake();
    ASSERT_THAT(errors, ElementsAre());

    TestScene scene(
        "- {name: Eye, Camera: {background: '#ffffff'}, VideoPlayer: {clip: roll, target: CameraNearPlane}}",
        Options());
    auto& player = scene.Find<VideoPlayer>();
    std::string events;
    player.onStarted.Add([&] { events += "start "; });
    player.onEnded.Add([&] { events += "end"; });
    player.Play();
    // The 256x144 picture is fitted to the screen's width of 160, so ten storyboard units make a
    // pixel and the ball at -500 shows at 80 - 50 = 30. Its colour #c83c28 is 200, 60, 40.
    EXPECT_THAT(Screen::Capture().at(30, 60), LooksLike(200, 60, 40));

    scene.Run(1.9);
    const Bitmap late = Screen::Capture();
    // The ball reached 500 after one second and stays there, so its first place shows the
    // background and x 130 shows the ball.
    EXPECT_THAT(late.at(30, 60), LooksLike(40, 60, 120));
    EXPECT_THAT(late.at(130, 60), LooksLike(200, 60, 40));
    // The fitted picture is 90 high on a screen of 120, which leaves bars of 15 at the top and
    // bottom; they are black, not the camera's white.
    EXPECT_THAT(late.at(80, 5), LooksLike(0, 0, 0));
    EXPECT_EQ(events, "start ");

    scene.Run(0.2);
    EXPECT_EQ(events, "start end");
    // Once ended, the video is no longer drawn and the camera's own background shows.
    EXPECT_THAT(Screen::Capture().at(30, 60), LooksLike(255, 255, 255));

    // A clip short of a single byte must be refused when loaded, just like one that is not there.
    fs::resize_file(baked / "videos/roll.ogv", fs::file_size(baked / "videos/roll.ogv") - 1);
    EXPECT_THROW(VideoClip::Load("roll"), ContentError);
    EXPECT_THROW(VideoClip::Load("missing"), ContentError);
}

}  // namespace
}  // namespace Bake
