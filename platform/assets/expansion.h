#pragma once

#include "platform/assets/data.h"

namespace Platform {

/// Fills a file's placeholders from `values` and its own `params`, and writes out its `each` families, `onlyIf` items
/// and `include`s. docs/engine/scenes.md shows them all.
Data Expand(const Data& file, const Data& values);

}  // namespace Platform
