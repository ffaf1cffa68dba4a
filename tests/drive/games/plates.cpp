// The moon's plates: at which snap point each rests, so that a script sees a tap or a drag turn one.

#include <algorithm>

#include "game/minigames/logic/plate_lock/plate.h"
#include "platform/scene/scenes.h"
#include "tests/drive/core/driver.h"

namespace Drive {
namespace {

using Vesk::MiniGames::DreamLock::Plate;

constexpr float kRestingDegrees = 1;

bool RestsAt(const Plate& plate, int snap) {
    const Node* snapper = plate.GetSnapper();
    if (!snapper || plate.SnapperInt(snapper) != snap) return false;
    const Vec3 axle = plate.node().position();
    return Angle(plate.forward() - axle, plate.GetSnapperPoint() - axle) < kRestingDegrees;
}

/// `plate Outer 3`: the plate of that name rests at its snap point 3.
Test PlateAt(Driver& /*driver*/, Words& words) {
    const std::string name = words.Word();
    const int snap = words.Integer();
    return [name, snap] {
        const auto plates = Scenes::FindAll<Plate>();
        return std::ranges::any_of(plates,
                                   [&](const Plate* plate) { return plate->name() == name && RestsAt(*plate, snap); });
    };
}
DRIVE_CONDITION("plate NAME STEP", PlateAt);

}  // namespace
}  // namespace Drive
