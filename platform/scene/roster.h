#pragma once

#include <algorithm>
#include <exception>
#include <span>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace Platform {

/// The components that a service works on, in the order they joined: they join in `OnEnable` and leave in `OnDisable`.
template <class T>
class Roster {
public:
    static void Join(T& member) { list().push_back(&member); }
    static void Leave(T& member) { std::erase(list(), &member); }

    /// For loops that run no game code, such as drawing.
    static std::span<T* const> members() { return list(); }

    /// Visits those who are members now and still enabled when their turn comes. What one throws is logged.
    template <class Visit>
    static void ForEach(Visit visit) {
        // Destroyed components keep their memory until the frame ends, so the copy stays safe to read.
        for (T* member : std::vector<T*>(list())) {
            if (member->destroyed() || !member->activeAndEnabled()) continue;
            try {
                std::invoke(visit, *member);
            } catch (const std::exception& error) {
                Log::Error("{}: {}", member->node().path(), error.what());
            }
        }
    }

private:
    static std::vector<T*>& list() { return Engine::Get<Roster>().joined; }

    std::vector<T*> joined;
};

}  // namespace Platform
