#pragma once

#include "framework/core/prelude.h"
#include "platform/math/geometry.h"

namespace Tarnwick::Controls {

class IDragSlot;

/// A puzzle piece that the pointer can pick up. Positions are in the world; a slot may be null.
class IDraggable {
public:
    virtual ~IDraggable() = default;

    virtual bool IsColliding(const Ray& ray) const = 0;

    virtual void BeginDrag(Vec3 position) = 0;
    /// `slot` is the one under the pointer, whether or not it would take the piece.
    virtual void Drag(Vec3 position, IDragSlot* slot) = 0;
    /// `slot` is the one under the pointer when it takes the piece.
    virtual void EndDrag(IDragSlot* slot) = 0;

    virtual void BeginDragLocked(Vec3 position) = 0;
    virtual void DragLocked(Vec3 position) = 0;
    virtual void EndDragLocked() = 0;

    /// The slot the piece sits in.
    virtual IDragSlot* slot() const = 0;
    /// A locked piece cannot be picked itself, and takes the locked operations when another piece hands it over.
    virtual bool isLocked() const = 0;
    /// What is really dragged when this piece is picked: itself, another piece or nothing.
    virtual IDraggable* GetDraggable() = 0;
};

/// A place where a piece can be dropped.
class IDragSlot {
public:
    virtual ~IDragSlot() = default;

    virtual IDraggable* currentItem() const = 0;
    virtual void AttachChild(IDraggable& item) = 0;
    virtual void DetachChild(IDraggable& item) = 0;
    virtual Node& transform() = 0;
    virtual bool IsColliding(const Ray& ray) const = 0;
    virtual bool CanConnect(IDraggable& dragging) const = 0;
};

/// Something that hands out pieces and takes them back.
class IContainer {
public:
    virtual ~IContainer() = default;

    virtual IDraggable* GetDraggable() = 0;
    virtual void PutDraggable(IDraggable& draggable) = 0;
};

}  // namespace Tarnwick::Controls
