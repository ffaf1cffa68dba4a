/*
 * Checks which sheet a puppet's picture comes from by reading a pixel off the screen. The fixture
 * bakes two small sheets holding a sprite of the same name in different colours, and Stage puts a
 * puppet authored on the red one beside nodes that may offer the blue one. Colour alone therefore
 * tells whether a texture source was followed or the puppet's own art was used.
 */
#include <fstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "framework/presentation/clips/flimmer_resources.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_file.h"
#include "tests/support/test_scene.h"

namespace Tarnwick::Flimmers {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

/// A puppet drawn as a red bar on the sheet "toys", and the sheet "paint", whose bar of the same name is blue.
class TextureSources : public testing::Test {
protected:
    TextureSources() {
        Bake("toys", kRed);
        Bake("paint", kBlue);
    }

    // Writes the sheet's index, naming its one sprite, and then the sprite itself as a plain bar
    // of 40 by 10. Directories are made first because an output stream does not create them, and
    // the temporary stream is closed, and so written out, at the end of its statement.
    void Bake(const std::string& sheet, Pixel color) const {
        const auto index = baked.path() / SpriteFile::IndexPathOf(sheet);
        std::filesystem::create_directories(index.parent_path());
        std::ofstream(index) << "bot\n";
        const auto file = baked.path() / SpriteFile::PathOf(sheet + "#bot");
        std::filesystem::create_directories(file.parent_path());
        SpriteFile::Write(file, {.width = 40, .height = 10, .top = 5, .sheetX = 0, .sheetY = 0}, {40, 10, color});
    }

    /// The scene with the puppet taking its drawings from `source`.
    std::string Stage(std::string_view source) const {
        // Doubled braces come out of fmt as single ones; the only real placeholder is the value of
        // textureSource. It receives a node's name, or null for a puppet without a source.
        return fmt::format(R"(
- {{name: Camera, at: [0, 0, -1000], Camera: {{size: 100}}}}
- {{name: Linked, FlimmerResourceLinker: {{resourceLink: {{resource: paint}}}}}}
- {{name: Loaded, FlimmerAnimatorResourceLoader: paint}}
- {{name: Unlinked, FlimmerResourceLinker: {{}}}}
- {{name: Bot, Puppet: {{textureSource: {}, design: {{art: toys#bot, sequences: {{rest: }}}}}}}}
)",
                           source);
    }

    // Points the engine at the baked sheets and makes the picture 200 by 200, so that the camera's
    // centre falls on pixel 100, 100.
    EngineOptions Options() const {
        EngineOptions options = TestScene::Options();
        options.bakedDir = baked.path();
        options.width = options.height = 200;
        return options;
    }

    // Has to outlive the scenes, which read their sprites from it; they are locals of the tests,
    // so they go before the fixture does.
    TempDir baked;
};

TEST_F(TextureSources, APuppetIsDrawnFromTheSheetItsSourceOffers) {
    // Unlinked is a source that offers nothing, and must give the same red as having no source.
    for (const auto& [source, color] :
         {std::pair{"Linked", kBlue}, {"Loaded", kBlue}, {"Unlinked", kRed}, {"null", kRed}}) {
        TestScene scene(Stage(source), Options());
        scene.Frames();
        // The pixel is 20 to the right of the centre, about the middle of the bar's 40 pixels.
        EXPECT_EQ(Screen::Capture().at(120, 100), color) << source;
    }
}

TEST_F(TextureSources, EitherSourceIgnoresTheNameItIsAsked) {
    const TestScene scene(Stage("null"), Options());
    // The element type is spelled out because the two pointers differ in type and a plain braced
    // list could not deduce a common one. Whatever name is asked for, the answer is the sheet
    // paint.
    for (const IPuppetTextureSource* source : std::initializer_list<const IPuppetTextureSource*>{
             &scene.Find<FlimmerResourceLinker>("Linked"), &scene.Find<FlimmerAnimatorResourceLoader>("Loaded")}) {
        for (const char* name : {"toys", "anything"}) EXPECT_EQ(source->GetCustomResource(name)->sheet, "paint");
    }
    EXPECT_EQ(scene.Find<FlimmerResourceLinker>("Unlinked").GetCustomResource("toys"), nullptr);
}

}  // namespace
}  // namespace Tarnwick::Flimmers
