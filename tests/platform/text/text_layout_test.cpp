/*
 * Lays out text with the default font and checks line breaks, shrinking, right-to-left order,
 * Arabic joining and the fall back to other faces. Most tests turn the placed glyphs back into
 * lines of text, so they compare what a reader would see rather than positions. The last test
 * points the desktop's font settings at a temporary folder and puts them back afterwards, which is
 * why it sets up its surroundings before it creates a scene.
 */
#include "platform/text/text_layout.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <ranges>
#include <string>

#include <gmock/gmock.h>

#include "platform/core/log.h"
#include "platform/text/font.h"
#include "platform/text/font_face.h"
#include "platform/text/system_fonts.h"
#include "platform/text/utf8.h"
#include "tests/support/test_scene.h"

namespace Platform {
namespace {

using testing::ElementsAre;

class Text : public testing::Test {
protected:
    TextLayout Set(std::string_view text, Vec2 box, TextDirection direction = TextDirection::AsWritten,
                   bool shrink = false) const {
        return LayOutText(text,
                          {.font = font.get(), .fontSize = 40, .box = box, .shrink = shrink, .direction = direction});
    }

    /// The characters of each line as they stand, from the top down.
    static std::vector<std::string> Lines(const TextLayout& layout) {
        // Glyphs count as one line when their y is exactly equal. Y grows upwards, so the greatest
        // comes first.
        std::map<float, std::u32string, std::greater<>> byHeight;
        for (const PlacedGlyph& glyph : layout.glyphs) byHeight[glyph.position.y] += glyph.character;
        std::vector<std::string> lines;
        for (const auto& line : std::views::values(byHeight)) lines.push_back(EncodeUtf8(line));
        return lines;
    }

    // Declared before the font, so the scene exists when the font is asked for and outlives it.
    TestScene scene;
    Asset<Font> font = Font::Default();
};

TEST_F(Text, BreaksBetweenWordsAndInsideOnlyThoseThatAreTooWide) {
    // The space at a break is dropped, and the line break in the text always starts a new line.
    EXPECT_THAT(Lines(Set("one long night\nsky", {180, 400})), ElementsAre("one long", "night", "sky"));
    // Chinese breaks between characters without spaces: three of about 40 each fit into 125, a
    // fourth would not.
    EXPECT_THAT(Lines(Set("星星和风筝", {125, 400})), ElementsAre("星星和", "风筝"));
    const TextLayout split = Set("abracadabra", {100, 400});
    EXPECT_GT(split.lineCount, 1);
    EXPECT_LE(split.size.x, 100);
    EXPECT_TRUE(Set("", {100, 100}).glyphs.empty());
}

TEST_F(Text, ShrinksOnlyAsFarAsItMust) {
    EXPECT_EQ(Set("kite", {150, 60}, TextDirection::AsWritten, true).fontSize, 40);
    const TextLayout tight = Set("abracadabra", {150, 60}, TextDirection::AsWritten, true);
    EXPECT_EQ(tight.lineCount, 1);
    // The lower bound catches a size that shrinks further than the box demands.
    EXPECT_THAT(tight.size.x, testing::AllOf(testing::Gt(140), testing::Le(150)));
}

TEST_F(Text, ShowsRightToLeftTheSameByEitherRoad) {
    const std::string hebrew = "אבג 12 דהו?";
    // The wide box holds the sentence on one line, the narrow one has to break it.
    for (const float width : {500.0f, 130.0f}) {
        const auto ordered = Lines(Set(hebrew, {width, 400}, TextDirection::RightToLeft));
        EXPECT_EQ(Lines(Set(ShapeRightToLeft(hebrew, Digits::Western), {width, 400})), ordered);
        // Seen from the left, the sentence ends first, but 12 keeps the order of its digits. In
        // the narrow box the top line must hold the sentence's beginning, not its end.
        EXPECT_EQ(ordered.front(), width > 200 ? "?והד 12 גבא" : "12 גבא");
    }
}

TEST_F(Text, JoinsArabicAndKeepsItsMarks) {
    // Beh, fatha, lam, alef: the last two make one ligature.
    EXPECT_EQ(DecodeUtf8(ShapeRightToLeft("\u0628\u064E\u0644\u0627 % 3", Digits::EasternArabic)),
              U"\u0663 % \uFEFC\uFE91\u064E");
    const TextLayout joined = Set("\u0628\u0628", {500, 100}, TextDirection::RightToLeft);
    const TextLayout apart = Set("\u0628 \u0628", {500, 100}, TextDirection::RightToLeft);
    // The same letter needs another glyph when it joins its neighbour.
    EXPECT_NE(joined.glyphs.front().index, apart.glyphs.front().index);
}

TEST_F(Text, FallsBackToOtherFacesAndNamesWhatNoneHas) {
    EXPECT_NE(&font->FaceFor(U'a'), &font->FaceFor(U'я'));
    // Each of the other scripts is found in some face, and the line break does not count as
    // missing.
    EXPECT_EQ(font->Missing("aяאعไ星한\nक"), "क");
    // A sequence cut short gives one replacement character and the z after it survives; a byte
    // that can start nothing gives another.
    EXPECT_EQ(DecodeUtf8("a\xE2\x82z\xFF"), U"a\uFFFDz\uFFFD");
}

TEST_F(Text, GoesOnWithoutAFontFileThatIsMissing) {
    FontFace absent("nowhere.ttf", 0);
    // The absent face comes first, so the font has to pass over it to find the letters.
    const Font withGap({&absent, &font->FaceFor(U'a')});
    EXPECT_EQ(withGap.Missing("abc"), "");
    EXPECT_THAT(scene.TakeErrors(), testing::HasSubstr("nowhere.ttf"));
}

/// A desktop whose font settings know of one typeface alone, for as long as it lives.
class DesktopFonts {
public:
    explicit DesktopFonts(const std::filesystem::path& typeface) {
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::copy_file(typeface, file);
        // The stream is a temporary and closes at the end of this statement, so the settings are
        // fully written before the variable names them.
        std::ofstream(settings) << fmt::format("<fontconfig><dir>{}</dir><cachedir>{}</cachedir></fontconfig>\n",
                                               folder.path().string(), (folder.path() / "cache").string());
        // Copied into a string, because setenv may invalidate the pointer that getenv returned.
        if (const char* own = std::getenv(kSettings)) before = own;
        setenv(kSettings, settings.c_str(), 1);
    }
    // The destructor restores the environment, which must happen once only.
    DesktopFonts(const DesktopFonts&) = delete;
    DesktopFonts& operator=(const DesktopFonts&) = delete;
    ~DesktopFonts() { before ? setenv(kSettings, before->c_str(), 1) : unsetenv(kSettings); }

    // Declared first, since the paths below are built from it.
    TempDir folder;
    std::filesystem::path file = folder.path() / "other/Lone-Bold.ttf";

private:
    std::filesystem::path settings = folder.path() / "fonts.conf";
    static constexpr auto kSettings = "FONTCONFIG_FILE";
    std::optional<std::string> before;
};

TEST(Lettering, WithoutItsOwnTypefacesTakesTheDesktopsAndSaysWhich) {
    const std::filesystem::path installed = SystemFonts().Find("truetype/noto/NotoSans-Bold.ttf");
    ASSERT_FALSE(installed.empty());
    // Has to stand before the scene, so that the font is looked up under these settings.
    const DesktopFonts desktop(installed);
    std::vector<std::string> warnings;
    // Listens before the scene exists, to hear warnings given while the font is loaded.
    const Log::Listener listener([&warnings](Log::Level level, std::string_view message) {
        if (level == Log::Level::Warning) warnings.emplace_back(message);
    });

    TestScene scene;
    const Asset<Font> font = Font::Default();
    const TextLayout layout = LayOutText("Continue", {.font = font.get(), .fontSize = 40, .box = {500, 100}});
    ASSERT_EQ(layout.glyphs.size(), 8);
    // Index 0 is the glyph a typeface shows for a character it lacks.
    EXPECT_TRUE(std::ranges::none_of(layout.glyphs, [](const PlacedGlyph& glyph) { return glyph.index == 0; }));
    EXPECT_EQ(font->Missing("C"), "C") << "the game's own typefaces are still missing";
    EXPECT_THAT(scene.TakeErrors(), testing::HasSubstr("ComicNeue-Bold.otf is not installed"));
    // Exactly one warning is expected, and it names the copied typeface by its path.
    EXPECT_THAT(warnings, ElementsAre(testing::HasSubstr(desktop.file.string())));
}

}  // namespace
}  // namespace Platform
