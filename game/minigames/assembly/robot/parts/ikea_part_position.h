#pragma once

#include <string>
#include <vector>

#include "game/minigames/assembly/robot/forward.h"

namespace Vesk::MiniGames::Ikea::Parts {

/// A pose marker, on a child node of a part: the parts it names ease into its node's pose while they sit there.
class IkeaPartPosition : public Component {
public:
    static void Describe(Type<IkeaPartPosition>& type);

    /// The ids of the parts that it poses.
    std::vector<std::string> ikeaParts;
    /// It applies only once these hang below the posed part.
    std::vector<Ref<IkeaPart>> mustBeInHierarchy;
    bool updatePosition = true;
    bool updateScale = true;
    bool updateRotation = true;
    bool setLayer = false;
    bool immediate = false;
    int layer = 0;  ///< a sorting order
    Vec3 shadowOffset{0};

    bool HasPart(const IkeaPart& part) const;
};

}  // namespace Vesk::MiniGames::Ikea::Parts
