#pragma once

#include "platform/math/color.h"
#include "platform/ui/events/pointer_event.h"

namespace Platform {

class Graphic;
class Selectable;

PLATFORM_ENUM(NavigationMode, None, Horizontal, Vertical, Automatic, Explicit);

/// Where the selection goes from a selectable: along its links when `Explicit`, else to the nearest that way.
struct Navigation {
    static void Describe(Type<Navigation>& type);

    NavigationMode mode = NavigationMode::Automatic;
    Ref<Selectable> up, down, left, right;
};

/// A control that the pointer, keys and pads can select. It shows its state by tinting a graphic.
class Selectable : public UiHandler {
public:
    static void Describe(Type<Selectable>& type);

    bool interactable = true;
    Ref<Graphic> graphic;  ///< Unset: the one on the same node.
    Color normalColor{1, 1, 1, 1};
    Color hoverColor{1, 0.94f, 0.76f, 1};
    Color selectedColor{1, 0.85f, 0.45f, 1};
    Color pressedColor{0.91f, 0.71f, 0.32f, 1};
    Color disabledColor{0.75f, 0.75f, 0.75f, 0.6f};
    Navigation navigation;

    /// Active, interactable and under no locked canvas group.
    bool isUsable() const;
    bool isSelected() const;
    void Select();
    /// Where a step in this direction leads, or null.
    Selectable* Neighbour(Vec2 direction) const;

    bool Handles(UiEventKind kind) const override;
    void Handle(UiEventKind kind, const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateFrame() override;
    /// Steps the selection to a neighbour. Called in every frame that a direction is held.
    virtual void OnMove(const PointerEvent& event);
    /// Called for a click or a submit while usable.
    virtual void OnActivate() {}

private:
    Selectable* NearestToward(Vec2 direction) const;
    Color stateColor() const;

    bool hovered = false;
    bool pressed = false;
};

}  // namespace Platform
