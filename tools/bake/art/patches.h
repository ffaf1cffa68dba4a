#pragma once

#include <optional>
#include <vector>

#include "platform/render/sprite_file.h"

namespace Bake {

/// The smallest rectangle that holds all of a picture's ink; none when it has no ink.
std::optional<Platform::PixelRect> FindInk(const Platform::Bitmap& picture);

/// Covers the ink of a large picture with a few rectangles, each either solid or in need of blending.
/// A small picture gets none: it is quicker to draw whole.
std::vector<Platform::SpritePatch> FindPatches(const Platform::Bitmap& picture);

}  // namespace Bake
