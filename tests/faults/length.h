/*
 * Chooses the tests' long form whenever VESK_LONG is set, even to nothing.
 */
#pragma once

#include <cstdlib>

namespace Faults {

inline bool RunsInFull() {
    return std::getenv("VESK_LONG") != nullptr;
}

}  // namespace Faults
