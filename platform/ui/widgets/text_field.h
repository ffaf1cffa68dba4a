#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/ui/widgets/selectable.h"

namespace Platform {

class Label;

/// A line of text that takes typing while it is selected.
class TextField : public Selectable {
public:
    static void Describe(Type<TextField>& type);

    Ref<Label> label;  ///< Unset: the first label below.
    std::string placeholder;
    Event<const std::string&> onValueChange;
    Event<const std::string&> onEndEdit;  ///< Return was pressed, or the selection moved on.

    const std::string& text() const { return text_; }
    /// Raises `onValueChange` when the text differs.
    void setText(const std::string& text);

    void Handle(UiEventKind kind, const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnMove(const PointerEvent& event) override;

private:
    void SetEditing(bool value);
    void TakeTyping();

    std::string text_;
    bool editing = false;
};

}  // namespace Platform
