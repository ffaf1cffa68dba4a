#pragma once

// The crane's classes, declared for headers that only hold them.

#include <vector>

#include "framework/core/declarations.h"

namespace Platform {
class Body;
class Body2D;
class BodyBase;
class Camera;
class Collider;
class Joint;
class Label;
class Rope;
class SoundEmitter;
class VirtualCamera;
}  // namespace Platform

namespace Vesk::MiniGames::RopeMagnet {

using Tarnwick::ClipRefs::ClipRef;

class CartMovement;
class ChipCounter;
class CrowsManager;
class Magnet;
class ObjectInfo;
class RopeController;
class RopeMagnetMiniGame;
class RopeWheel;
class Scale;
class TrackChecker;

using ObjectList = std::vector<Ref<ObjectInfo>>;

}  // namespace Vesk::MiniGames::RopeMagnet
