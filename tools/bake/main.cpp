/*
 * Sends the command line to one of three modes: two draw a preview of a sheet, the third bakes a
 * content folder through an Oven. The modes hand back their errors as a list, which main prints
 * and turns into the exit code. An exception that escapes a mode is reported in the same form.
 */
#include <exception>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "tools/bake/art/preview.h"
#include "tools/bake/art/sprite_jobs.h"
#include "tools/bake/oven.h"
#include "tools/bake/sound/sound_jobs.h"
#include "tools/bake/video/video_jobs.h"

namespace {

using namespace Bake;

constexpr const char* kUsage = R"(usage: vesk-bake CONTENT_DIR BAKED_DIR        bake what has changed
       vesk-bake --preview SHEET.svg OUT.png  a sheet's sprites, each where it was drawn
       vesk-bake --apart SHEET.svg OUT.png    a sheet's sprites, side by side

VESK_BAKE_JOBS limits the threads; VESK_BAKE_CACHE names a folder of results that checkouts share.
)";

std::vector<std::string> BakeContent(const std::filesystem::path& content, const std::filesystem::path& baked) {
    if (!std::filesystem::is_directory(content)) return {"no content folder at " + content.string()};

    const std::vector<Recipe> recipes = {
        {"art", ".svg", PlanSprites},
        {"sounds", ".yaml", PlanSounds},
    };
    // Kept apart because Bake runs its jobs before it returns: by the time videos are planned, the
    // sprites are in place.
    const std::vector<Recipe> madeFromSprites = {{"videos", ".yaml", PlanVideo}};
    Oven oven(baked, OvenSettings::FromEnvironment());
    oven.Bake(content, recipes);
    oven.Bake(content, madeFromSprites);
    // Must follow both passes. It deletes earlier outputs that were not supplied this time, so
    // calling it between them would remove the videos.
    oven.Finish();
    if (oven.madeCount() > 0) fmt::print("Baked {} files\n", oven.madeCount());
    return oven.errors();
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    std::vector<std::string> errors;
    if (arguments.size() == 3 && arguments[0] == "--preview") {
        errors = WritePreview(arguments[1], arguments[2], PreviewLayout::InPlace);
    } else if (arguments.size() == 3 && arguments[0] == "--apart") {
        errors = WritePreview(arguments[1], arguments[2], PreviewLayout::Apart);
    } else if (arguments.size() == 2 && !arguments[0].starts_with('-')) {
        errors = BakeContent(arguments[0], arguments[1]);
    } else {
        fmt::print(stderr, kUsage);
        return 2;
    }
    for (const std::string& error : errors) fmt::print(stderr, "error: {}\n", error);
    // 0 is success, 1 a failed bake or preview, and 2 a command line that fits no mode.
    return errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
