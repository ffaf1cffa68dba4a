/*
 * Turns a bank of sound recipes into jobs, one for each take of an event. The recipes are parsed
 * while planning, so an unreadable one stops it early, but synthesis and encoding wait inside the
 * job.
 */
#include "tools/bake/sound/sound_jobs.h"

#include <stdexcept>

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include "tools/bake/sound/synthesiser.h"
#include "tools/bake/sound/vorbis_encoder.h"

namespace Bake {
namespace {

/// Raise it when a change to the synthesiser changes what a recipe sounds like.
constexpr int kVersion = 1;
constexpr double kCostOfASecond = 0.03;

Job PlanTake(std::string output, const YAML::Node& recipe, bool loop) {
    try {
        const Sound::Score score = Sound::Score::Parse(recipe.Scalar());
        // The fingerprint holds what the result depends on here: version, loop flag and recipe
        // text. The job keeps its own copy of the score.
        return {
            .output = std::move(output),
            .fingerprint = fmt::format("sound {} {} {}", kVersion, loop, recipe.Scalar()),
            .make = [score, loop](const auto& file) { WriteFile(file, Sound::EncodeVorbis(Synthesise(score, loop))); },
            .cost = kCostOfASecond * score.seconds()};
    } catch (const std::runtime_error& error) {
        // YAML marks count lines from 0.
        throw std::runtime_error(fmt::format("line {}: {}", recipe.Mark().line + 1, error.what()));
    }
}

}  // namespace

std::vector<Job> PlanSounds(const Source& bank) {
    std::vector<Job> jobs;
    for (const auto& entry : YAML::Load(ReadFile(bank.file))) {
        const std::string name = entry.first.as<std::string>();
        const YAML::Node event = entry.second;
        const bool loop = event.IsMap() && event["loop"];
        // An event that has both fields is a loop; one that is no map is itself the recipe or the
        // list of them.
        const YAML::Node recipes = event.IsMap() ? event[loop ? "loop" : "sound"] : event;
        if (!recipes) throw std::runtime_error(fmt::format("'{}' has neither a sound nor a loop", name));
        const std::size_t takes = recipes.IsSequence() ? recipes.size() : 1;
        for (std::size_t take = 0; take < takes; ++take) {
            // Two recipes for "step" in the bank "world" become sounds/world/step.0.ogg and
            // sounds/world/step.1.ogg.
            const std::string output = fmt::format("sounds/{}/{}.{}.ogg", bank.name, name, take);
            jobs.push_back(PlanTake(output, recipes.IsSequence() ? recipes[take] : recipes, loop));
        }
    }
    return jobs;
}

}  // namespace Bake
