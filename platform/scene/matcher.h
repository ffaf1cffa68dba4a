#pragma once

#include <cstddef>
#include <vector>

namespace Platform {

class Component;

/// Whether a search also looks at inactive nodes. Disabled components are found either way.
enum class Search { Active, IncludeInactive };

/// Tests components for being of one class or interface. It remembers the classes that are not, which is what keeps a
/// search of the whole scene cheap.
class Matcher {
public:
    template <class T>
    static Matcher& For() {
        static Matcher matcher([](Component* component) -> void* { return dynamic_cast<T*>(component); });
        return matcher;
    }

    /// The component as the wanted type, or null.
    void* operator()(Component& component);

    template <class T>
    static std::vector<T*> Typed(const std::vector<void*>& matches) {
        std::vector<T*> typed(matches.size());
        for (std::size_t i = 0; i < matches.size(); ++i) typed[i] = static_cast<T*>(matches[i]);
        return typed;
    }

private:
    using Cast = void* (*)(Component*);
    explicit Matcher(Cast cast) : cast(cast) {}

    Cast cast;
    std::vector<char> rejected;
};

}  // namespace Platform
