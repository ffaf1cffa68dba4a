#pragma once

#include "framework/input/gamepad/selectable.h"
#include "framework/ui/forward.h"

namespace Tarnwick::UI {

/// Anything that can look selected. A kind changes its look in `Select()` and `Deselect()`, and needs
/// `using Selector::Select;` to keep the other overload in sight.
class Selector : public Component, public Controls::ISelectable {
public:
    static void Describe(Type<Selector>& type);

    bool selectedOnStart = false;
    Event<> clickEvent;

    bool selected() const { return selected_; }
    void setSelected(bool value) { selected_ = value; }

    Node& transform() override { return node(); }
    bool isSelectable() const override { return true; }
    /// Only pad and keyboard play starts with a selection.
    virtual bool isSelectedOnStart() const;

    virtual void Init();
    virtual void Reset() { Select(isSelectedOnStart()); }
    virtual void Click() { clickEvent(); }
    virtual void Select() { selected_ = true; }
    virtual void Deselect() { selected_ = false; }
    void Select(bool value) override { SelectForced(value); }
    virtual void UpdateSelection() { Select(selected_); }
    /// Selects or deselects even in a kind whose own `Select(bool)` would refuse.
    void SelectForced(bool value);

protected:
    void OnCreate() override { Init(); }
    void OnDisable() override { Reset(); }

private:
    bool selected_ = false;
};

}  // namespace Tarnwick::UI
