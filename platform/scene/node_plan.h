#pragma once

#include <string>
#include <vector>

#include "platform/assets/data.h"

namespace Platform {

class TypeInfo;

/// A node as its file describes it, with prefabs and overrides worked in. Planning touches no scene, so it is done in
/// the background.
struct NodePlan {
    struct Part {
        /// As written: "Lamp", or "Lamp#2" for a second one.
        std::string key;
        const TypeInfo* type;
        Data fields;
    };

    /// Throws `ContentError` at the first unknown type, prefab or overridden child.
    static NodePlan From(const Data& description);
    static std::vector<NodePlan> FromList(const Data& nodes);

    std::string name;
    /// `at`, `rotation`, `scale`, `active`, `layer` and `tag`, as far as they are given.
    Data settings;
    std::vector<Part> components;
    std::vector<NodePlan> children;
};

}  // namespace Platform
