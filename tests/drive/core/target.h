#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/drive/core/words.h"

namespace Drive {

class Driver;

/// Where the pointer would have to go, or why it cannot go there now. A point of the world or the screen has no node.
struct Aim {
    Ref<Node> node;
    Vec2 point;  ///< On the screen.
    std::string obstacle;
};

/// A place that a script names: "Owl", "Oak/Owl" (the end of a node's path), "Owl@30,-10" (so many world units from
/// it), "@200,-150" (in the world) or "screen@0.5,0.1" (from the bottom left, as fractions).
class Target {
public:
    explicit Target(std::string text);

    const std::string& text() const { return text_; }
    /// Every node at this path, active or not.
    std::vector<Node*> Matches() const;
    /// The place in the world of the one active match, or of the bare offset. Throws when there is none.
    Vec3 WorldPoint() const;

    /// Of several matches it takes the one that can be pressed; two that can are a failure. A press must reach the
    /// place itself, through the pointer's `carried` thing (see `MissOf`).
    Aim Locate(const Node* carried = nullptr) const;
    /// Waits until the place is shown and uncovered.
    Aim WaitUntilShown(Driver& driver, const Node* carried = nullptr) const;
    /// Also waits until the game would answer a press there.
    Aim WaitUntilReady(Driver& driver) const;

    /// Steers the pad's selection here as soon as it can, and answers with the action that confirms; see `Steering`.
    std::string Steer(Driver& driver) const;

private:
    Aim AimAt(Node& node, const Node* carried) const;

    std::string text_;
    std::string path;
    std::optional<Vec2> offset;
};

/// Where the topmost camera that shows this point of the world has it on the screen.
std::optional<Vec2> OnScreen(Vec3 world, std::optional<int> layer = std::nullopt);

/// Waits until the pointer would let go on the aim's node; see `WaitToDrop`.
void WaitToDrop(Driver& driver, const Aim& aim);

/// Presses a target as the player's device does it, and holds for that long.
void Activate(Driver& driver, const Target& target, double seconds);

}  // namespace Drive
