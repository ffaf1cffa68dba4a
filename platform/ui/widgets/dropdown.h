#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/ui/widgets/selectable.h"

namespace Platform {

class Label;

/// One choice among texts, made in a list that opens below the node and looks like it.
class Dropdown : public Selectable {
public:
    static void Describe(Type<Dropdown>& type);

    Ref<Label> caption;  ///< Unset: the first label below.
    int visibleRows = 6;
    Event<int> onValueChange;

    const std::vector<std::string>& options() const { return options_; }
    /// Replaces the options without raising `onValueChange`.
    void setOptions(std::vector<std::string> options);

    int value() const { return value_; }
    /// Keeps the index inside the list, and raises `onValueChange` when it differs.
    void setValue(int index);
    void SetSilently(int index);

    bool isOpen() const { return static_cast<bool>(list); }
    void Open();
    void Close();

    bool Handles(UiEventKind kind) const override;
    void Handle(UiEventKind kind, const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void OnMove(const PointerEvent& event) override;
    void OnActivate() override;

private:
    void AddRow(int row);
    void Highlight(int index);
    void ScrollTo(int firstIndex);
    void HandleInList(UiEventKind kind, const PointerEvent& event);
    void ShowRows();
    void Choose(std::optional<int> index);
    std::optional<int> IndexAt(Vec2 screenPoint) const;
    int rowCount() const;

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Node> list;
    std::vector<Ref<Node>> rows;
    int firstShown = 0;
    int highlighted = 0;
    std::optional<int> draggedIndex;  ///< The option that stays under the pointer while the list is dragged.
    bool dragged = false;
};

}  // namespace Platform
