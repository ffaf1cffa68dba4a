#pragma once

#include "game/minigames/assembly/robot/parts/ikea_part.h"

namespace Vesk::MiniGames::Ikea::Parts {

class ScrewHole;
class WirePlug;

/// The screwed-down box in the robot's chest. It has power when every plug is in the socket of its goal symbol.
class CircuitBox : public IkeaPart {
public:
    static void Describe(Type<CircuitBox>& type);

    /// Active while the box is open; the renderer's timeline switches it.
    Ref<Node> openGO;
    std::vector<Ref<WirePlug>> goalPlugs;

    bool isOpen() const { return openGO->active(); }
    bool hasPower() const;
    std::vector<ScrewHole*> screwHoles() const;

    bool inPlace() const override;
    bool isLocked() const override;
    bool hasInteraction() const override { return !isLocked(); }
    bool HasToolInteraction(const Tool& tool) const override;
    /// Read as an interaction begins, so a closed box names the state that follows its opening.
    ControlState postInteractionState() const override;
    void DoInteractionEnd(IkeaPart* part) override;
};

/// A place for one plug.
class WireSocket : public IkeaPart {
public:
    static void Describe(Type<WireSocket>& type);

    std::string symbol;

    CircuitBox* circuit() const { return parentAs<CircuitBox>(); }
};

/// The end of a cable. Let go of over nothing, it springs back into the socket it came from.
class WirePlug : public IkeaPart {
public:
    static void Describe(Type<WirePlug>& type);

    std::string symbol;
    std::string goalSymbol;
    Ref<Node> wireAnchor;
    Ref<SpriteRenderer> plugSprite;
    int plugRestSort = 86;
    int plugDragSort = 286;
    Ref<Rope> cable;
    Ref<SoundEmitter> attachWire;
    Ref<SoundEmitter> detachWire;

    Ref<IkeaPart> lastConnection;

    WireSocket* socket() const { return parentAs<WireSocket>(); }
    bool connected() const { return socket() && socket()->symbol == goalSymbol; }
    bool isLocked() const override;
    ControlState postInteractionState() const override { return ControlState::Wiring; }

    void Init() override;
    void BeginDrag(Vec3 position) override;
    void EndDrag(Controls::IDragSlot* slot) override;
    void RebuildCable() const;

private:
    void SetOrder(int order) const;
};

/// A cable that leaves the box. It only shows.
class OutWire : public IkeaPart {};

}  // namespace Vesk::MiniGames::Ikea::Parts
