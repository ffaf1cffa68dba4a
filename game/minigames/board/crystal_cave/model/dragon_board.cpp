/*
 * Traces the light and decides the win. CheckBoard wipes the last trace, follows a chain of rays
 * from each awake source, and stores each ray on the crystal it leaves; the goals are then tested
 * against those stored rays. Any change to pieces or sources therefore needs a new CheckBoard
 * before the win is right.
 */
#include "game/minigames/board/crystal_cave/model/dragon_board.h"

#include <algorithm>
#include <array>

namespace Vesk::MiniGames::DragonCave {
namespace {

using GraphGame::ActionType;

constexpr std::array kLegalActions{ActionType::MoveUp, ActionType::MoveDown, ActionType::MoveLeft,
                                   ActionType::MoveRight};

/// The first ray in each direction is the one that a crystal keeps; later ones only tint it.
void Store(Crystal& crystal, const RayPtr& ray) {
    const auto kept = std::ranges::find(crystal.rays, ray->direction, &LightRay::direction);
    if (kept == crystal.rays.end()) {
        // The crystal and the chain share this ray, so a later tint shows in both. Green and Black
        // lie past Magenta and are tinted no further.
        crystal.rays.push_back(ray);
    } else if ((*kept)->color <= LightColor::Magenta) {
        (*kept)->color = DragonBoard::CombineColor((*kept)->color, ray->color);
    }
}

// Light setting out again between the same two crystals is going round in a ring, and without this
// test the trace would not end. Colour is not compared.
bool Repeats(const std::vector<RayPtr>& chain, const LightRay& ray) {
    return std::ranges::any_of(chain, [&](const RayPtr& earlier) {
        return earlier->sourceCrystal == ray.sourceCrystal && earlier->goalCrystal == ray.goalCrystal;
    });
}

}  // namespace

LightColor DragonBoard::CombineColor(LightColor color1, LightColor color2) {
    using enum LightColor;
    if (color1 == color2) return color1;
    const auto makesGreen = [](LightColor color) { return color == Yellow || color == Blue || color == Green; };
    // Green mixed with its own parts stays Green; by the sum below, Green and Yellow would give 6
    // + 2 = 8 and turn Black.
    if (makesGreen(color1) && makesGreen(color2)) return Green;
    // White counts 0 and changes nothing. Red and Yellow give 1 + 2 = 3, Orange; Orange and
    // Magenta give 8, which is capped at Black, 7.
    return std::min(static_cast<LightColor>(static_cast<int>(color1) + static_cast<int>(color2)), Black);
}

std::span<const ActionType> DragonBoard::GetLegalActions() const {
    return kLegalActions;
}

void DragonBoard::CheckBoard() {
    GenerateRays();
    // A board without goals passes this test and counts as won.
    state->win = std::ranges::all_of(state->GetCells<GoalCrystal>(), &GoalCrystal::isSolved);
    state->over = state->win;
}

void DragonBoard::WakeUp() {
    ++state->step;
    for (SourceCrystal* source : state->GetCells<SourceCrystal>()) source->isAwake = true;
}

void DragonBoard::ClearRays() {
    for (Crystal* crystal : state->GetCells<Crystal>()) {
        crystal->rays.clear();
        // Each crystal is stamped with the current step, whether light reaches it or not.
        crystal->step = state->step;
    }
}

void DragonBoard::GenerateRays() {
    if (!state) return;
    ClearRays();
    rays.clear();
    for (SourceCrystal* source : state->GetCells<SourceCrystal>()) {
        if (source->isAwake) std::ranges::copy(GenerateRays(*source), std::back_inserter(rays));
    }
}

std::vector<RayPtr> DragonBoard::GenerateRays(SourceCrystal& source) const {
    std::vector<RayPtr> chain;
    Crystal* crystal = &source;
    // The test comes last because the source itself is not Passing. Light goes on through goals
    // and pawns, and ends at the edge or at another source.
    do {
        const RayPtr ray = RayFrom(*crystal, chain.empty() ? nullptr : chain.back());
        // Checked before Store, so a repeated ray does not tint the one already kept.
        if (Repeats(chain, *ray)) break;
        Store(*crystal, ray);
        chain.push_back(ray);
        crystal = GetNextCellForRay(ray->direction, crystal->p);
    } while (crystal && crystal->lightPassingStyle() == Crystal::LightPassingStyle::Passing);
    return chain;
}

RayPtr DragonBoard::RayFrom(const Crystal& crystal, const RayPtr& incoming) const {
    auto ray = std::make_shared<LightRay>();
    ray->prevRay = incoming;
    ray->sourceCrystal = crystal.id;
    ray->color = crystal.GetOutColor(incoming ? incoming->color : crystal.color);
    ray->direction = crystal.outDirection();
    // A crystal without a direction of its own passes the light straight on.
    if (incoming && ray->direction == Cell::Direction::None) ray->direction = incoming->direction;
    if (const Crystal* next = GetNextCellForRay(ray->direction, crystal.p)) ray->goalCrystal = next->id;
    return ray;
}

Crystal* DragonBoard::GetNextCellForRay(Cell::Direction direction, GraphGame::Int3 position) const {
    if (direction == Cell::Direction::None) return nullptr;
    while (true) {
        // Steps before looking, so the search starts beyond the crystal that the light leaves.
        // Empty squares and Ignore crystals are both passed over.
        position = state->GetNextPosition(direction, position);
        if (!state->InBoard(position)) return nullptr;
        auto* crystal = dynamic_cast<Crystal*>(state->GetCell(position));
        if (crystal && crystal->lightPassingStyle() != Crystal::LightPassingStyle::Ignore) return crystal;
    }
}

}  // namespace Vesk::MiniGames::DragonCave
