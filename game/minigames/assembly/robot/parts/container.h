#pragma once

#include "game/minigames/assembly/robot/parts/ikea_part.h"

namespace Vesk::MiniGames::Ikea::Parts {

/// A tin of small parts, which hands them out one at a time and takes them back.
class Container : public IkeaPart, public Controls::IContainer {
public:
    static void Describe(Type<Container>& type);

    /// Filled at the start with the parts below that name this container. Listing them in the scene as well keeps
    /// the views from taking that for a delivery.
    std::vector<Ref<IkeaPart>> pool;

    int count() const { return static_cast<int>(pool.size()); }
    bool isLocked() const override { return pool.empty(); }

    void Init() override;
    /// Null when it is empty.
    IkeaPart* GetDraggable() override;
    void PutDraggable(Controls::IDraggable& draggable) override;
};

}  // namespace Vesk::MiniGames::Ikea::Parts
