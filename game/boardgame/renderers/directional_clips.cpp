/*
 * Fills eight sequence names from a pattern or a map, and picks one of them by the signs of a
 * direction's components. The table `kDirections` ties each name to its field, and both the
 * constructor and `Convert` go through it, so a direction is spelt alike in patterns and in maps.
 */
#include "game/boardgame/renderers/directional_clips.h"

#include <array>
#include <utility>

#include "platform/assets/data.h"

namespace Vesk::MiniGames::GraphGame {
namespace {

constexpr float kLeastSquaredLength = 1e-10f;

constexpr std::array<std::pair<std::string_view, std::string DirectionalClips::*>, 8> kDirections{{
    {"left", &DirectionalClips::left},
    {"leftUp", &DirectionalClips::leftUp},
    {"up", &DirectionalClips::up},
    {"rightUp", &DirectionalClips::rightUp},
    {"right", &DirectionalClips::right},
    {"rightDown", &DirectionalClips::rightDown},
    {"down", &DirectionalClips::down},
    {"leftDown", &DirectionalClips::leftDown},
}};

}  // namespace

DirectionalClips::DirectionalClips(std::string_view pattern) {
    const std::size_t star = pattern.find('*');
    for (const auto& [name, clip] : kDirections) {
        this->*clip = pattern;
        // Only the first star is replaced. Without one, all eight directions share the same
        // sequence.
        if (star != std::string_view::npos) (this->*clip).replace(star, 1, name);
    }
}

std::string DirectionalClips::For(float across, float along) const {
    if (across * across + along * along < kLeastSquaredLength) return {};
    // Only an exact zero makes a straight direction: (1, 0.001) already gives `rightUp`.
    if (across == 0) return along > 0 ? up : down;
    if (along == 0) return across < 0 ? left : right;
    if (across < 0) return along > 0 ? leftUp : leftDown;
    return along > 0 ? rightUp : rightDown;
}

std::string DirectionalClips::For(Vec3 direction) const {
    if (glm::dot(direction, direction) < kLeastSquaredLength) return {};
    const std::string clip = For(direction.x, direction.z);
    // The length tested above includes y, so (0, 1, 0) gets this far with no direction in the
    // plane, and takes `down`.
    return direction.x == 0 && direction.z == 0 ? down : clip;
}

void Convert(const Data& data, DirectionalClips& clips) {
    if (!data.isMap()) {
        clips = DirectionalClips(data.Or<std::string>(""));
        return;
    }
    data.AllowOnly({"all", "left", "leftUp", "up", "rightUp", "right", "rightDown", "down", "leftDown"});
    if (data["all"]) clips = DirectionalClips(data["all"].text());
    // After `all`, so that a direction of its own wins; one that the map lacks keeps what it had.
    for (const auto& [name, clip] : kDirections) clips.*clip = data[name].Or(clips.*clip);
}

}  // namespace Vesk::MiniGames::GraphGame
