/*
 * Turns UI events into hover and press flags and into the virtual calls `OnActivate` and `OnMove`,
 * which derived controls override. The selection itself is held by `UiEvents`, so it is asked for
 * and not stored here. Each late frame eases the graphic's tint towards the colour for the current
 * state. Directional steps follow explicit links or search all selectables for the best one that
 * way.
 */
#include "platform/ui/widgets/selectable.h"

#include "platform/scene/scenes.h"
#include "platform/scene/type.h"
#include "platform/time/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/events/ui_events.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_rect.h"

namespace Platform {
namespace {

constexpr float kTintRate = 20;  // share of the way to the new tint, per second

}  // namespace

void Navigation::Describe(Type<Navigation>& type) {
    type.Field("mode", &Navigation::mode)
        .Field("up", &Navigation::up)
        .Field("down", &Navigation::down)
        .Field("left", &Navigation::left)
        .Field("right", &Navigation::right)
        .ShortForm("mode");
}

PLATFORM_TYPE(Selectable, Component);

void Selectable::Describe(Type<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable)
        .Field("graphic", &Selectable::graphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("hoverColor", &Selectable::hoverColor)
        .Field("selectedColor", &Selectable::selectedColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("navigation", &Selectable::navigation)
        .Operation("Select", &Selectable::Select)
        .Operation("SetInteractable", [](Selectable& selectable, bool value) { selectable.interactable = value; });
}

bool Selectable::isUsable() const {
    return interactable && activeAndEnabled() && GroupEffect::On(&node()).interactable;
}

bool Selectable::isSelected() const {
    return UiEvents::Get().selected() == &node();
}

void Selectable::Select() {
    UiEvents::Get().Select(&node());
}

// A direction with any x counts as sideways, so a diagonal one never leads up or down. An explicit
// link that is unset gives null.
Selectable* Selectable::Neighbour(Vec2 direction) const {
    const bool sideways = direction.x != 0;
    switch (navigation.mode) {
        case NavigationMode::None: return nullptr;
        case NavigationMode::Horizontal: return sideways ? NearestToward(direction) : nullptr;
        case NavigationMode::Vertical: return sideways ? nullptr : NearestToward(direction);
        case NavigationMode::Automatic: return NearestToward(direction);
        case NavigationMode::Explicit: break;
    }
    if (sideways) return direction.x > 0 ? navigation.right : navigation.left;
    return direction.y > 0 ? navigation.up : navigation.down;
}

bool Selectable::Handles(UiEventKind kind) const {
    using enum UiEventKind;
    constexpr std::array kHandled{Enter, Exit, Down, Up, Click, Select, Deselect, Move, Submit};
    return std::ranges::find(kHandled, kind) != kHandled.end();
}

void Selectable::Handle(UiEventKind kind, const PointerEvent& event) {
    // Hover is tracked before the checks below, so it stays right for other buttons and while the
    // control is locked.
    if (kind == UiEventKind::Enter || kind == UiEventKind::Exit) hovered = kind == UiEventKind::Enter;
    if (event.button != PointerButton::Primary) return;
    // Cleared before the usability check: a control that is locked during a press would otherwise
    // stay pressed.
    if (kind == UiEventKind::Up) pressed = false;
    if (!isUsable()) return;

    if (kind == UiEventKind::Down) {
        pressed = true;
        // With mode `None` a press still counts, but does not take the selection.
        if (navigation.mode != NavigationMode::None) Select();
    } else if (kind == UiEventKind::Click || kind == UiEventKind::Submit) {
        OnActivate();
    } else if (kind == UiEventKind::Move) {
        OnMove(event);
    }
}

void Selectable::OnCreate() {
    UiRect::Of(node());
    // Fills the graphic only if it is unset, so a derived class can choose another one before
    // calling this.
    if (!graphic) graphic = node().Get<Graphic>();
}

void Selectable::OnDisable() {
    // Drops both flags and sets the tint at once, so that no hover or press outlives the
    // disabling.
    hovered = pressed = false;
    if (graphic) graphic->tint = normalColor;
}

void Selectable::OnLateFrame() {
    // Goes a share of what is left: at 0.01 s a frame, a fifth of the remaining way. Unscaled time
    // keeps the fade going while the game's time is slowed or stopped.
    if (graphic) graphic->tint = Lerp(graphic->tint, stateColor(), kTintRate * Time::unscaledDelta());
}

void Selectable::OnMove(const PointerEvent& event) {
    if (!event.isStep) return;
    Selectable* next = Neighbour(event.move);
    // The nearest search skips unusable controls by itself, but an explicit link may lead to an
    // inactive one.
    if (next && next->activeAndEnabled()) next->Select();
}

/// Prefers what is near, and what lies straight that way.
Selectable* Selectable::NearestToward(Vec2 direction) const {
    const std::optional<Vec2> here = UiRect::Of(node()).screenCenter();
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* other : Scenes::FindAll<Selectable>()) {
        if (other->navigation.mode == NavigationMode::None || !other->isUsable()) continue;
        const std::optional<Vec2> there = UiRect::Of(other->node()).screenCenter();
        // Demands at least one unit of progress in the direction, which also rules out this
        // control itself, whose offset is zero.
        if (!here || !there || glm::dot(*there - *here, Normalized(direction)) < 1) continue;
        const Vec2 way = *there - *here;
        // The cosine of the angle divided by the distance. Going right, an offset of (100, 0)
        // scores 0.01 and (100, 100) only 0.005. On a tie the one found first stays.
        const float score = glm::dot(way, direction) / glm::dot(way, way);
        if (score > bestScore) std::tie(best, bestScore) = std::pair(other, score);
    }
    return best;
}

/// A locked group does not grey its controls: menus lock themselves while they fade.
Color Selectable::stateColor() const {
    // The order is the priority: a pressed control shows its pressed colour even when it is also
    // selected. Only hover asks for usability.
    if (!interactable) return disabledColor;
    if (pressed) return pressedColor;
    if (isSelected()) return selectedColor;
    return hovered && isUsable() ? hoverColor : normalColor;
}

}  // namespace Platform
