#pragma once

#include <span>

namespace Platform {

class Node;
struct NodePlan;

/// Makes nodes in the order the engine promises: first they all exist, then their fields are set, then hooks run.
namespace SceneBuilder {

/// Adds the planned nodes to `parent`. A bad field is logged with its line and keeps its default, so that one run shows
/// an author every mistake.
void Build(std::span<const NodePlan> plans, Node& parent);
Node& Build(const NodePlan& plan, Node& parent);
Node& Copy(const Node& original, Node& parent);

}  // namespace SceneBuilder
}  // namespace Platform
