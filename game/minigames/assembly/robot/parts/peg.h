#pragma once

#include "game/minigames/assembly/robot/parts/ikea_part.h"

namespace Vesk::MiniGames::Ikea::Parts {

class Peg;

/// In place when it holds a peg that is.
class PegHole : public IkeaPart {
public:
    static void Describe(Type<PegHole>& type);

    int holeType = 0;  ///< picks the renderers' sequences
    bool manualLock = false;

    Peg* peg() const;
    bool inPlace() const override;
    bool isLocked() const override { return manualLock; }
};

/// Goes into a hole, and stays there while anything sits on it.
class Peg : public IkeaPart {
public:
    /// A peg of this type is not in place without a fin.
    static constexpr int kFinned = 2;

    static void Describe(Type<Peg>& type);

    int pegType = 0;

    PegHole* hole() const { return parentAs<PegHole>(); }
    bool inPlace() const override;
    bool isLocked() const override { return IkeaPart::isLocked() || currentItem(); }
};

/// Slides into a finned peg.
class Fin : public IkeaPart {
public:
    Peg* peg() const { return parentAs<Peg>(); }
};

/// A joint between two big parts. It takes the second once all its holes are rightly pegged.
class PeggedConnection : public IkeaPart {
public:
    Ref<IkeaPart> connectedPart;

    std::vector<PegHole*> pegHoles() const { return childrenOfKind<PegHole>(); }
    bool inPlace() const override { return connectedPart && connectedPart->inPlace(); }
    bool CanConnect(Controls::IDraggable& dragging) const override;
    void AttachChild(Controls::IDraggable& item) override;
    void DetachChild(Controls::IDraggable& item) override;
};

}  // namespace Vesk::MiniGames::Ikea::Parts
