#pragma once

#include "framework/input/action_command.h"
#include "framework/pnc/inventory/inventory_item.h"
#include "framework/ui/cursor/cursorable.h"

namespace Platform {
class CanvasGroup;
class Image;
class TweenPlayer;
struct PointerEvent;
}  // namespace Platform

namespace Tarnwick::PnC::Inventory {

/// An item's icon in the bag. The player uses the item by dragging the icon onto a hotspot, which takes the drop.
class InventoryItemView : public Component, public HUD::ICursorable {
public:
    static void Describe(Type<InventoryItemView>& type);

    Ref<Image> icon;  ///< On a child, which is what the pointer drags.
    Ref<CanvasGroup> canvasGroup;
    Ref<TweenPlayer> popTween;
    Ref<Node> selectedMark;     ///< Shows the selection also for an item that has only one picture.
    Ref<Node> canvasTransform;  ///< What the icon is lifted under while dragged. Unset: its canvas.
    Ref<Node> papa;             ///< The panel it belongs in.
    Vec3 draggingScale{1.5f};
    Vec3 dragOffset{0, 40, 0};  ///< Keeps the picture clear of the finger.

    InventoryItem* item() const { return item_; }
    bool isShowing() const { return isPicked; }
    bool isDragging() const { return isDragging_; }
    bool interactable() const;
    /// An icon that cannot be dragged is dimmed.
    void setInteractable(bool value);

    Controls::ActionCommand getCursorCommand() const override;
    const std::string& name() const override { return Component::name(); }
    int cursorPriority() const override { return 2; }

    virtual void RefreshImage();
    virtual void Add(InventoryItem& newItem);
    /// Shows the icon with a pop. With `immediate` it pops once more when its panel next appears.
    virtual void Pickup(bool immediate);
    virtual void Drop();

    void BeginDrag(const PointerEvent& pointer);
    void Drag(const PointerEvent& pointer);
    void EndDrag(const PointerEvent& pointer);
    void OnCursorEnter();
    void OnCursorExit();

protected:
    void OnLoaded() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFocusLost() override;

private:
    Routine PopAgain();
    void AfterDrag();
    void ShowPicture(bool inUse);
    bool WorksOn(const Area::Hotspot& hotspot) const;
    static bool LetGoAside(Vec2 screenPoint);

    Ref<InventoryItem> item_;
    Vec3 imageOffset{0};
    int placeInPanel = 0;
    bool isPicked = false;
    bool isDragging_ = false;
    bool shouldInit = false;
    bool hover = false;
};

}  // namespace Tarnwick::PnC::Inventory
