#pragma once

#include <span>
#include <string_view>

#include "framework/core/declarations.h"

namespace Tarnwick::PnC::Interactions {

/// One term of a list of conditions. Scenes write it as `Flag`, `not Flag`, `or Flag` or `or not Flag`.
struct Conditional {
    PLATFORM_MEMBER_ENUM(Condition, And, Or, AndNot, OrNot);

    static void Describe(Type<Conditional>& type);
    void Read(const Data& data, LoadContext& context);

    Condition condition = Condition::And;
    Ref<GameEvents::GameEvent> gameEvent;
};

/// What a list of conditions starts from. The two differ only when its first term is an "or".
enum class FoldStart { FirstTerm, True };

/// Folds the terms from left to right, without precedence. A term without a flag is logged and makes the whole false.
bool Fold(std::span<const Conditional> terms, FoldStart start, std::string_view ownerName);

}  // namespace Tarnwick::PnC::Interactions
