#pragma once

// The robot's three big parts. Power flows from the body's circuit up through the neck to the head.

#include "game/minigames/assembly/robot/parts/ikea_part.h"

namespace Vesk::MiniGames::Ikea::Parts {

class PeggedConnection;

/// The trunk, which holds the circuit box.
class Body : public IkeaPart {
public:
    static void Describe(Type<Body>& type);

    Ref<CircuitBox> circuit;

    bool hasPower() const;
    bool isLocked() const override;
    void Init() override;

private:
    void OnCircuitChange();
};

/// Stays for good once it sits on the body.
class Neck : public IkeaPart {
public:
    static void Describe(Type<Neck>& type);

    Ref<PeggedConnection> headConnection;

    Body* body() const;
    bool atHome() const { return parentPart && parentPart->isPartHome(); }
    bool hasPower() const { return body() && body()->hasPower(); }
    bool isLocked() const override;
    bool inPlace() const override;
};

/// In place on any pegged connection.
class Head : public IkeaPart {
public:
    bool hasPower() const;
    bool inPlace() const override;
};

}  // namespace Vesk::MiniGames::Ikea::Parts
