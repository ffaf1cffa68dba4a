#pragma once

#include <string>
#include <vector>

#include "tests/drive/core/words.h"

// What a press at a point of the screen would reach, as the game itself finds it, and what a person would see there.
// A function named for a miss gives what the press would hit instead, or an empty text when it gets there.

namespace Drive {

class Driver;

/// A press meant for `meant` or a part of it. The topmost of the UI's ray-cast targets takes a press; a thing below
/// the UI is reached when its collider, if it has one, meets the ray, and no picture of something else is drawn opaque
/// over it. `carried` is what the pointer drags along, which a person sees over the place it is dropped.
std::string MissOf(const Node& meant, Vec2 point, const Node* carried = nullptr);
/// Where the pointer lets go of what it carries: the UI and the colliders must give it to `meant`. Pictures do not
/// count, since what is carried is drawn over the place, and so may be what already lies there.
std::string DropMiss(const Node& meant, Vec2 point);
/// A tap that walks: the topmost target of the UI is ground of an active state.
std::string GroundMiss(Vec2 point);
/// A press that a running mini-game, or the character that walks over the ground, reads wherever it lands: no control
/// of the UI but the ground takes it.
std::string PlayfieldMiss(Vec2 point);

/// A picture of something else that is drawn solid over the picture of `meant` at this point; null when none is.
const Node* DrawnOver(const Node& meant, Vec2 point);
/// The same, where the solid pixels count wherever they are drawn: also where a large picture blends them in with its
/// edges, as the scenery does round a thin trunk.
const Node* PaintedOver(const Node& meant, Vec2 point);

/// What is drawn uppermost and solid at this point; null when nothing is.
const Node* TopPictureAt(Vec2 point);

/// Where a thing is drawn on the screen: the middle of its drawing, and points spread over its solid paint (over all
/// its paint if it has none that is solid, unless `solidOnly`). Empty when nothing of it is drawn on the screen.
struct Surface {
    Vec2 middle{0};
    std::vector<Vec2> solid;
};
Surface SurfaceOf(const Node& drawing, int across, bool solidOnly = false);

/// Waits, as a person would, until a press at the point reaches what is meant; after the time limit a `Failure` names
/// what it would hit instead.
void WaitToReach(Driver& driver, const Node& meant, Vec2 point, const Node* carried = nullptr);
void WaitToDrop(Driver& driver, const Node& meant, Vec2 point);
void WaitForPlayfield(Driver& driver, Vec2 point);

}  // namespace Drive
