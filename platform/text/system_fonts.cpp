/*
 * Asks fontconfig which font files are installed and which typeface can draw a character. The
 * constructor loads a configuration and lists its files once; `Find` searches that list, while
 * `Covering` matches against the configuration at each call. If the configuration cannot be
 * loaded, both find nothing.
 */
#include "platform/text/system_fonts.h"

#include <vector>

#include <fontconfig/fontconfig.h>

#include "platform/core/handle.h"
#include "platform/core/log.h"

namespace Platform {
namespace {

// The first value of the property, or an empty string when there is none. The characters belong to
// the pattern, so they are copied.
std::string Text(FcPattern* pattern, const char* property) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, property, 0, &value) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(value);
}

}  // namespace

struct SystemFonts::Installed {
    Handle<FcConfig, FcConfigDestroy> config;
    std::vector<std::filesystem::path> files;
};

SystemFonts::SystemFonts() : installed(std::make_unique<Installed>()) {
    // Read afresh for every run, so that a run is given the font settings of the moment it starts.
    installed->config.reset(FcInitLoadConfigAndFonts());
    if (!installed->config) {
        Log::Error("The system's font settings cannot be read, so no typeface is found");
        return;
    }
    // A pattern without properties matches every font, and the object set asks for the file name
    // alone.
    const Handle<FcPattern, FcPatternDestroy> any(FcPatternCreate());
    const Handle<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_FILE, nullptr));
    const Handle<FcFontSet, FcFontSetDestroy> fonts(FcFontList(installed->config.get(), any.get(), wanted.get()));
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        if (std::string file = Text(fonts->fonts[i], FC_FILE); !file.empty()) installed->files.emplace_back(file);
    }
}

// Defaulted here, where `Installed` is complete, because the `unique_ptr` has to delete it.
SystemFonts::~SystemFonts() = default;

std::filesystem::path SystemFonts::Find(const std::filesystem::path& file) const {
    // The file lies in one of the desktop's font folders, by the folders of its own package.
    const std::string within = "/" + file.lexically_normal().string();
    // The leading slash makes the match start at a whole name: `Sans.ttf` finds `/fonts/Sans.ttf`
    // but not `/fonts/BigSans.ttf`. The first hit in the list wins.
    for (const auto& each : installed->files) {
        if (each.string().ends_with(within)) return each;
    }
    return {};
}

std::optional<SystemFonts::Match> SystemFonts::Covering(char32_t character) const {
    if (!installed->config) return std::nullopt;
    FcConfig* config = installed->config.get();
    const Handle<FcCharSet, FcCharSetDestroy> characters(FcCharSetCreate());
    FcCharSetAddChar(characters.get(), character);
    const Handle<FcPattern, FcPatternDestroy> wish(FcPatternCreate());
    FcPatternAddString(wish.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddInteger(wish.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    FcPatternAddCharSet(wish.get(), FC_CHARSET, characters.get());
    // Sorting expects a pattern that has been through both substitutions, the configuration's
    // rules before the defaults, so the wishes are added ahead of them.
    FcConfigSubstitute(config, wish.get(), FcMatchPattern);
    FcDefaultSubstitute(wish.get());

    // The nearest first. The character asked for only weighs in the order, so each is looked at until one has it.
    FcResult result = FcResultNoMatch;
    // `FcTrue` drops fonts that add no characters to those before them. The one asked for cannot
    // get lost that way, since an earlier font then has it.
    const Handle<FcFontSet, FcFontSetDestroy> sorted(FcFontSort(config, wish.get(), FcTrue, nullptr, &result));
    for (int i = 0; sorted && i < sorted->nfont; ++i) {
        FcPattern* font = sorted->fonts[i];
        FcCharSet* has = nullptr;
        // `has` belongs to the font's pattern and must not be destroyed here.
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &has) != FcResultMatch || !FcCharSetHasChar(has, character))
            continue;
        const std::string file = Text(font, FC_FILE);
        if (file.empty()) continue;
        // The face within a file that holds several; it stays 0 when the pattern names none.
        int index = 0;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        std::string name = Text(font, FC_FULLNAME);
        if (name.empty()) name = Text(font, FC_FAMILY);
        return Match{file, index, name};
    }
    return std::nullopt;
}

}  // namespace Platform
