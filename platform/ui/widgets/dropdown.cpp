/*
 * Shows one option in a caption and, once activated, builds a child canvas of rows to choose from.
 * While that list exists, events go to the list's own handling first, and a choice closes the list
 * before it sets the value. The rows are a fixed window onto the options: scrolling moves
 * `firstShown`, and every late frame writes the texts and tints anew. `firstShown` and
 * `highlighted` count options, not rows.
 */
#include "platform/ui/widgets/dropdown.h"

#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/scene/type.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Platform {
namespace {

constexpr int kListOrder = 100;          // above the dropdown's own canvas
constexpr float kBackdropSize = 100000;  // catches every press outside the list

}  // namespace

PLATFORM_TYPE(Dropdown, Selectable);

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Field("options", &Dropdown::options_)
        .Field("value", &Dropdown::value_)
        .Field("caption", &Dropdown::caption)
        .Field("visibleRows", &Dropdown::visibleRows)
        .Field("onValueChange", &Dropdown::onValueChange)
        .Operation("SetValue", &Dropdown::setValue);
}

// Closes first, because the open rows index into the old options. The value is then clamped again:
// 5 becomes 2 when three options are left.
void Dropdown::setOptions(std::vector<std::string> options) {
    Close();
    options_ = std::move(options);
    SetSilently(value_);
}

// Compares after clamping, so an index past the end raises nothing when the last option is already
// chosen.
void Dropdown::setValue(int index) {
    const int before = value_;
    SetSilently(index);
    if (value_ != before) onValueChange(value_);
}

// The outer `max` wins when there are no options: the upper bound is then -1, and the value still
// ends at 0.
void Dropdown::SetSilently(int index) {
    value_ = std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
    if (caption) caption->text = options_.empty() ? "" : options_[value_];
}

void Dropdown::Open() {
    const Canvas* outer = node().FindAbove<Canvas>();
    if (isOpen() || options_.empty() || !outer) return;

    // The list hangs below the dropdown's node, so that all its events come here.
    list = &Scenes::CreateNode("List", &node());
    auto& canvas = list->Add<Canvas>();
    canvas.sortingLayer = outer->sortingLayer;
    canvas.sortingOrder = outer->sortingOrder + kListOrder;
    // A click beside the rows lands here and finds no index, which closes the list and keeps the
    // value.
    auto& backdrop = Scenes::CreateNode("Backdrop", list).Add<Image>();
    backdrop.invisible = true;
    backdrop.rect().size = Vec2(kBackdropSize);

    for (int row = 0; row < rowCount(); ++row) AddRow(row);
    // Must come before the rows are filled: `firstShown` may be left over from a longer list, and
    // this brings it back into range.
    Highlight(value_);
    ShowRows();
}

// `list` is already empty when the node is destroyed, so the dropdown counts as closed from then
// on.
void Dropdown::Close() {
    if (!isOpen()) return;
    rows.clear();
    list->SetActive(false);
    std::exchange(list, nullptr)->Destroy();
}

bool Dropdown::Handles(UiEventKind kind) const {
    using enum UiEventKind;
    const bool forList = kind == PrepareDrag || kind == Drag || kind == Scroll || kind == Cancel;
    return forList ? isOpen() : Selectable::Handles(kind);
}

void Dropdown::Handle(UiEventKind kind, const PointerEvent& event) {
    if (isOpen()) {
        HandleInList(kind, event);
    } else {
        Selectable::Handle(kind, event);
    }
}

void Dropdown::HandleInList(UiEventKind kind, const PointerEvent& event) {
    switch (kind) {
        case UiEventKind::PrepareDrag:
            // Notes the option under the pointer. `dragged` stays set after a scrolling drag until
            // the next one is prepared, so the click that ends the drag chooses nothing.
            draggedIndex = IndexAt(event.position);
            dragged = false;
            break;
        case UiEventKind::Drag:
            if (const auto index = IndexAt(event.position); index && draggedIndex && index != draggedIndex) {
                // With `firstShown` 2 and option 4 grabbed, a pointer now over option 3 scrolls to
                // 3, which puts option 4 under it again.
                ScrollTo(firstShown + *draggedIndex - *index);
                dragged = true;
            }
            break;
        case UiEventKind::Click:
            if (!dragged) Choose(IndexAt(event.position));
            break;
        case UiEventKind::Scroll: return ScrollTo(firstShown - static_cast<int>(Sign(event.scroll)));
        case UiEventKind::Submit: return Choose(highlighted);
        case UiEventKind::Cancel:
        case UiEventKind::Deselect: return Close();
        default: return Selectable::Handle(kind, event);
    }
}

void Dropdown::OnCreate() {
    Selectable::OnCreate();
    if (!caption) caption = node().FindBelow<Label>();
    SetSilently(value_);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

void Dropdown::OnLateFrame() {
    Selectable::OnLateFrame();
    if (isOpen() && !isUsable()) Close();
    if (!isOpen()) return;
    // Only a moving pointer takes the highlight, so one at rest does not undo steps made by key.
    // Off the rows the highlight stays.
    if (Input::pointerDelta() != Vec2(0)) highlighted = IndexAt(Input::pointerPosition()).value_or(highlighted);
    ShowRows();
}

// While the list is open the base is not called, since moving the selection away would close the
// list. Up lowers the index because option 0 is at the top.
void Dropdown::OnMove(const PointerEvent& event) {
    if (!isOpen()) {
        Selectable::OnMove(event);
    } else if (event.isStep && event.move.y != 0) {
        Highlight(highlighted - static_cast<int>(Sign(event.move.y)));
    }
}

void Dropdown::OnActivate() {
    Open();
}

/// A row looks like the dropdown itself. The list opens towards the middle of the screen.
void Dropdown::AddRow(int row) {
    const UiRect& own = UiRect::Of(node());
    const Vec2 size = own.rect().size();
    const bool opensUp = own.screenCenter().value_or(Vec2(0)).y < Screen::size().y / 2;
    // Row 0 is the topmost either way: with six rows it stands 6 heights up or 1 down, and row 5
    // stands 1 up or 6 down.
    const int place = opensUp ? rowCount() - row : -1 - row;

    Node& rowNode = Scenes::CreateNode(fmt::format("Row{}", row), list);
    rowNode.setLocalPosition({0, static_cast<float>(place) * size.y, 0});
    rows.emplace_back(&rowNode);
    auto& image = rowNode.Add<Image>();
    image.rect().size = size;
    if (const auto* look = dynamic_cast<const Image*>(graphic.get())) {
        std::tie(image.sprite, image.border, image.color) = std::tie(look->sprite, look->border, look->color);
    }
    auto& label = Scenes::CreateNode("Text", &rowNode).Add<Label>();
    if (caption) {
        std::tie(label.font, label.fontSize, label.color) = std::tie(caption->font, caption->fontSize, caption->color);
    }
}

void Dropdown::ShowRows() {
    for (int row = 0; row < rowCount(); ++row) {
        rows[row]->Get<Image>()->tint = firstShown + row == highlighted ? selectedColor : normalColor;
        rows[row]->FindBelow<Label>()->text = options_[firstShown + row];
    }
}

void Dropdown::Choose(std::optional<int> index) {
    // Closed before the value changes, so that listeners may replace the options or open the list
    // again.
    Close();
    if (index) setValue(*index);
}

void Dropdown::Highlight(int index) {
    highlighted = std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
    // Scrolls no further than needed: with six rows from 0, highlighting option 6 gives
    // `firstShown` 1. The bounds stay in order because an open list has at least one row.
    ScrollTo(std::clamp(firstShown, highlighted - rowCount() + 1, highlighted));
}

void Dropdown::ScrollTo(int firstIndex) {
    // Keeps the window full: ten options in six rows allow 0 to 4.
    firstShown = std::clamp(firstIndex, 0, static_cast<int>(options_.size()) - rowCount());
}

std::optional<int> Dropdown::IndexAt(Vec2 screenPoint) const {
    for (int row = 0; row < rowCount(); ++row) {
        const UiRect& area = UiRect::Of(*rows[row]);
        const std::optional<Vec2> point = area.ScreenToLocal(screenPoint);
        if (point && area.rect().Contains(*point)) return firstShown + row;
    }
    return std::nullopt;
}

// At least one row even if `visibleRows` is 0 or less, but no more than there are options.
int Dropdown::rowCount() const {
    return std::min(std::max(visibleRows, 1), static_cast<int>(options_.size()));
}

}  // namespace Platform
