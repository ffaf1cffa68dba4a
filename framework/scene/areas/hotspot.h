#pragma once

#include <optional>

#include "framework/core/prelude.h"
#include "framework/input/action_command.h"
#include "platform/math/geometry.h"

namespace Platform {
class Button;
class Image;
struct PointerEvent;
}  // namespace Platform

namespace Tarnwick::PnC::Inventory {
class InventoryItem;
}

namespace Tarnwick::PnC::Area {

/// A tappable region of a level. It turns pointer events into its own and leaves their meaning to whoever listens.
class Hotspot : public Component {
public:
    PLATFORM_MEMBER_ENUM(Direction, None, Left, Right, Up, Down);

    static void Describe(Type<Hotspot>& type);

    bool freewalk = false;  ///< ground: a tap walks the character there
    bool alwaysOn = false;  ///< `Deactivate` leaves it active
    Controls::ActionCommand overrideActionCommandCursor = Controls::ActionCommand::NONE;
    Vec3 mobileOffset{0};
    /// The drawing it stands for. The rectangle grows to take in all of it, so that what looks like the thing is the
    /// thing to tap, or to drop an item on; it follows when the drawing moves or changes.
    Ref<Node> picture;

    Event<Hotspot&> onClick;
    Event<Hotspot&> onPointerEnter;
    Event<Hotspot&> onPointerLeave;
    Event<Hotspot&> onDown;
    Event<Hotspot&> onUp;
    Event<Hotspot&, Direction> onSwipe;
    Event<Hotspot&, Inventory::InventoryItem&> onUseItem;
    Event<Hotspot&> onShowHint;
    Event<Hotspot&> onHideHint;

    /// The pointer's place on the screen at the last event; it is set before that event is raised.
    Vec3 clickPoint() const { return clickPoint_; }
    /// As a fraction of the screen's height.
    float swipeThreshold() const { return 0.04f; }
    bool disableHotspotHint() const { return false; }
    bool isInteractable() const;

    void Activate();
    void Deactivate();
    void ShowHint() { onShowHint(*this); }
    void HideHint() { onHideHint(*this); }

    virtual void OnClick();
    virtual void OnPointerEnter(const PointerEvent& event);
    virtual void OnPointerLeave(const PointerEvent& event);
    virtual void OnInitDrag(const PointerEvent& event);
    virtual void OnBeginDrag(const PointerEvent& event);
    virtual void OnDrag(const PointerEvent& event);
    virtual void OnEndDrag(const PointerEvent& event);
    virtual void OnDrop(const PointerEvent& event);
    virtual void OnDown(const PointerEvent& event);
    virtual void OnUp(const PointerEvent& event);

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    void ListenToPointer();
    void Cover(const Node& drawing);
    /// False when there is no input front end to ask.
    bool NoteClickPoint();

    Ref<Button> button;
    Ref<Image> image;
    bool dragging = false;
    Vec2 initDrag{0};
    Vec3 clickPoint_{0};
    /// The rectangle as it was given, and the drawing's box that it last reached round.
    std::optional<Vec2> ownSize;
    Vec2 ownPivot{0};
    Bounds coveredInk;
};

}  // namespace Tarnwick::PnC::Area
