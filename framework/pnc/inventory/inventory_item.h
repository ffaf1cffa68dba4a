#pragma once

#include <optional>
#include <string>

#include "framework/core/declarations.h"

namespace Tarnwick::PnC::Inventory {

/// Whose bag an item is in. Saves hold these names.
PLATFORM_ENUM(Owner, All, Boy, Girl, None);

/// Something the children can carry. It is in the bag while it is taken and not dropped.
class InventoryItem : public Component {
public:
    using Owner = PnC::Inventory::Owner;

    static void Describe(Type<InventoryItem>& type);

    Asset<Sprite> inventorySprite;
    Owner owner = Owner::All;
    /// The bag's picture unless set.
    Asset<Sprite> cursorSprite;
    bool startTaken = false;
    /// The bag makes no show of picking it up.
    bool implicitItem = false;
    /// A thought of where it goes, shown over the refusing character's head when it is used where it does not. No
    /// `active` cue may show it too, as such a cue keeps its node off at other times.
    Ref<Node> thought;

    /// `cursorNumber()` as the item woke; 0 when there is none.
    int itemNumber = 0;
    Ref<Inventory> inventory;

    const std::string& key() const { return name(); }
    virtual bool taken() const { return taken_; }
    virtual bool dropped() const { return dropped_; }
    bool inInventory() const { return taken() && !dropped(); }
    bool selected() const;
    /// The first run of digits in the cursor sprite's name, read as a number; none without digits or sprite.
    std::optional<int> cursorNumber() const;

    virtual void Pickup();
    virtual void Drop();
    void Select();
    void Deselect();

    // These tell nobody.
    void SetTaken() { SetState(true, false); }
    virtual void SetDropped() { dropped_ = true; }
    void SetState(bool isTaken, bool isDropped);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    bool taken_ = false;
    bool dropped_ = false;
};

}  // namespace Tarnwick::PnC::Inventory
