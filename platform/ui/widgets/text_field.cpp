/*
 * Edits a string while the control is selected: selecting starts text entry, and deselecting ends
 * it and raises `onEndEdit`. Each frame takes the typed characters into the text and then writes
 * the label from it. The caret and the placeholder exist only in the label, never in the text.
 */
#include "platform/ui/widgets/text_field.h"

#include "platform/input/input.h"
#include "platform/scene/type.h"
#include "platform/text/utf8.h"
#include "platform/ui/events/ui_events.h"
#include "platform/ui/label.h"

namespace Platform {
namespace {

constexpr const char* kCaret = "|";
constexpr float kPlaceholderAlpha = 0.45f;

}  // namespace

PLATFORM_TYPE(TextField, Selectable);

void TextField::Describe(Type<TextField>& type) {
    type.Field("text", &TextField::text_)
        .Field("label", &TextField::label)
        .Field("placeholder", &TextField::placeholder)
        .Field("onValueChange", &TextField::onValueChange)
        .Field("onEndEdit", &TextField::onEndEdit)
        .Operation("SetText", &TextField::setText);
}

void TextField::setText(const std::string& text) {
    // Typing calls this in every frame of editing, so frames without a change must stay silent.
    if (text == text_) return;
    text_ = text;
    onValueChange(text_);
}

void TextField::Handle(UiEventKind kind, const PointerEvent& event) {
    Selectable::Handle(kind, event);
    if (kind == UiEventKind::Select) SetEditing(true);
    // The check on `editing` keeps a field that has already stopped from raising `onEndEdit`
    // again.
    if (kind == UiEventKind::Deselect && editing) {
        SetEditing(false);
        onEndEdit(text_);
    }
}

void TextField::OnCreate() {
    Selectable::OnCreate();
    if (!label) label = node().FindBelow<Label>();
    if (label) label->direction = TextDirection::LeftToRight;
}

void TextField::OnDisable() {
    Selectable::OnDisable();
    // Editing stops before the selection is dropped, so a `Deselect` that follows does not count
    // as a finished edit.
    SetEditing(false);
    if (isSelected()) UiEvents::Get().Select(nullptr);
}

void TextField::OnFrame() {
    if (editing && !isUsable()) UiEvents::Get().Select(nullptr);
    // Reads `editing` afresh, since losing the selection just above may have ended it.
    if (editing) TakeTyping();
    if (!label) return;
    const bool showsPlaceholder = text_.empty() && !editing;
    label->text = showsPlaceholder ? placeholder : text_ + (editing ? kCaret : "");
    label->tint.a = showsPlaceholder ? kPlaceholderAlpha : 1;
}

void TextField::OnMove(const PointerEvent& event) {
    // Letters may be bound to directions too; typing one must not leave the field.
    if (Input::typedText().empty()) Selectable::OnMove(event);
}

void TextField::SetEditing(bool value) {
    // Passes on real changes only; disabling an idle field thus does not switch off text entry for
    // another one.
    if (std::exchange(editing, value) != value) Input::setTextEntry(value);
}

void TextField::TakeTyping() {
    // Works on code points, so Backspace removes a whole "é" and not one of its two bytes. Text
    // typed in this frame is added before the keys are applied.
    std::u32string characters = DecodeUtf8(text_ + Input::typedText());
    bool finished = false;
    for (const Key key : Input::typedKeys()) {
        if (key == Key::Backspace && !characters.empty()) characters.pop_back();
        if (key == Key::Return || key == Key::KeypadEnter) finished = true;
    }
    setText(EncodeUtf8(characters));
    // Comes after `setText`, so that `onEndEdit` receives the final text.
    if (finished) UiEvents::Get().Select(nullptr);
}

}  // namespace Platform
