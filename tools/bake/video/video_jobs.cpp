/*
 * Plans and makes the video of a storyboard. PlanVideo parses the recipe and checks its sprites up
 * front; the job it returns runs MakeVideo, which loads the sprites, paints the frames one by one
 * and feeds them to the writer. Painting depends only on the storyboard, the sprites and the time.
 */
#include "tools/bake/video/video_jobs.h"

#include <cmath>
#include <stdexcept>

#include <glm/matrix.hpp>

#include "tools/bake/compositing.h"
#include "tools/bake/geometry.h"
#include "tools/bake/video/storyboard.h"
#include "tools/bake/video/theora_writer.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;

/// Change it with the way videos are made, and every video is baked anew.
constexpr std::string_view kVersion = "video 1\n";
constexpr float kStageHeight = 900;

using Sprites = std::map<std::string, BakedSprite>;

Platform::Bitmap PaintFrame(const Storyboard& board, const Sprites& sprites, float time) {
    Platform::Bitmap frame(board.width, board.height, board.background);
    const glm::vec2 size(board.width, board.height);
    // Undoes the camera, scales the stage to the frame's height with y turned to point down, and
    // puts the origin in the middle. At 1024 by 576 a unit is 0.64 pixels, so with the camera at
    // rest (100, 200) lands on (576, 160).
    const glm::mat3 stageToFrame = Translation(size / 2.0f) * Scaling(glm::vec2(1, -1) * size.y / kStageHeight) *
                                   glm::inverse(board.camera.PoseAt(time, {0, 0}));
    for (const auto& [name, motion] : board.layers) {
        const BakedSprite& sprite = sprites.at(name);
        const glm::mat3 pose = motion.PoseAt(time, {sprite.header.sheetX, sprite.header.sheetY});
        sprite.DrawOn(frame, stageToFrame * pose, motion.alpha.At(time, 1));
    }
    // The camera's alpha fades the whole picture towards the background: at 0.25 a quarter of the
    // picture is left.
    if (const float light = board.camera.alpha.At(time, 1); light < 1) {
        const glm::vec4 background = ToVector(board.background) * (1 - light);
        for (Platform::Pixel& pixel : frame.pixels) pixel = ToPixel(ToVector(pixel) * light + background);
    }
    return frame;
}

void MakeVideo(const Storyboard& board, const fs::path& bakedFolder, const fs::path& file) {
    Sprites sprites;
    for (const Storyboard::Layer& layer : board.layers) {
        // Loads a sprite once, however many layers show it.
        sprites.try_emplace(layer.sprite, bakedFolder / Platform::SpriteFile::PathOf(layer.sprite));
    }
    TheoraWriter writer(board.width, board.height, board.rate);
    const auto rate = static_cast<float>(board.rate);
    // Rounds up, so a started frame is shown in full: 1.01 seconds at 24 a second make 25 frames.
    // Parse requires both factors to be above 0.
    const int frameCount = static_cast<int>(std::ceil(board.seconds * rate));
    for (int i = 0; i < frameCount; ++i) {
        // Takes the time from the frame's number, so no rounding error builds up over a long
        // video.
        writer.Add(PaintFrame(board, sprites, static_cast<float>(i) / rate), i + 1 == frameCount);
    }
    WriteFile(file, writer.bytes());
}

}  // namespace

std::vector<Job> PlanVideo(const Source& recipe) {
    const std::string text = ReadFile(recipe.file);
    const Storyboard board = Storyboard::Parse(text);
    Job job{.output = "videos/" + recipe.name + ".ogv",
            .fingerprint = std::string(kVersion) + text,
            .make = [board, baked = recipe.bakedFolder](const fs::path& file) { MakeVideo(board, baked, file); },
            .cost = board.seconds};
    for (const Storyboard::Layer& layer : board.layers) {
        const fs::path sprite = recipe.bakedFolder / Platform::SpriteFile::PathOf(layer.sprite);
        // The baked sprites must be there before the video is planned, since their contents are
        // read here.
        if (!fs::exists(sprite)) throw std::runtime_error("there is no sprite \"" + layer.sprite + '"');
        // Adds the sprite's bytes, so a changed sprite changes the fingerprint even when the
        // recipe stays the same.
        job.fingerprint += ReadFile(sprite);
    }
    return {job};
}

}  // namespace Bake
