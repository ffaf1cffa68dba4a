/*
 * Keeps the panel's buttons in step with the parts they give. While enabled, a button listens to
 * its part, and both the part's onChange and setInUse end in OnChange, where the derived buttons
 * choose their picture. Clicks go out through the button's own onClick.
 */
#include "game/minigames/assembly/robot/ui/ikea_button.h"

#include "game/minigames/assembly/robot/optional_scenery.h"
#include "game/minigames/assembly/robot/parts/container.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/sprite.h"
#include "platform/scene/type.h"
#include "platform/ui/image.h"

namespace Vesk::MiniGames::Ikea::UI {

PLATFORM_TYPE(IkeaButton, Component);
PLATFORM_TYPE(IkeaContainerButton, IkeaButton);
PLATFORM_TYPE(IkeaToolButton, IkeaButton);

void IkeaButton::Describe(Type<IkeaButton>& type) {
    type.Field("ikeaPart", &IkeaButton::ikeaPart)
        .Field("selectGO", &IkeaButton::selectGO)
        .Field("image", &IkeaButton::image)
        .Field("particles", &IkeaButton::particles)
        .Field("selectAudio", &IkeaButton::selectAudio)
        .Operation("OnClick", &IkeaButton::OnClick);
}

void IkeaButton::RegisterEvents() {
    if (!ikeaPart) return;
    ikeaPart->onChange.AddOnce(this, &IkeaButton::OnChange);
    ikeaPart->onBeginDrag.AddOnce(this, &IkeaButton::OnBeginDrag);
    ikeaPart->onDrag.AddOnce(this, &IkeaButton::OnDrag);
    ikeaPart->onEndDrag.AddOnce(this, &IkeaButton::OnEndDrag);
    ikeaPart->onSelect.AddOnce(this, &IkeaButton::OnSelect);
    // Catches up with changes the part went through while the button was not listening.
    OnChange();
}

void IkeaButton::UnregisterEvents() {
    if (!ikeaPart) return;
    ikeaPart->onChange.RemoveAll(this);
    ikeaPart->onBeginDrag.RemoveAll(this);
    ikeaPart->onDrag.RemoveAll(this);
    ikeaPart->onEndDrag.RemoveAll(this);
    ikeaPart->onSelect.RemoveAll(this);
}

void IkeaButton::setInUse(bool inUse) {
    // Set before OnChange, because the tool button chooses its sprite by this flag.
    inUse_ = inUse;
    OnChange();
}

void IkeaButton::Select(bool value) {
    PlayIfSet(selectAudio);
    ShowIfSet(selectGO, value);
}

IkeaPart* IkeaButton::GetSelected() {
    return ikeaPart ? ikeaPart->GetDraggable() : nullptr;
}

void IkeaContainerButton::Describe(Type<IkeaContainerButton>& type) {
    type.Field("sprites", &IkeaContainerButton::sprites);
}

Parts::Container& IkeaContainerButton::container() const {
    // Needs a part, and one that is a container: a cast to a reference throws std::bad_cast on
    // another type.
    return dynamic_cast<Parts::Container&>(*ikeaPart);
}

const Asset<Sprite>& IkeaContainerButton::GetSprite() const {
    // The pool's size is the index, so a pool of up to 3 needs 4 sprites, 0 to 3. Beyond the end,
    // at() throws.
    return sprites.at(container().pool.size());
}

bool IkeaContainerButton::CanClick() const {
    return container().count() > 0;
}

void IkeaContainerButton::OnClick() {
    // With an empty container the click stops here, and the panel's selection stays as it was.
    if (CanClick()) IkeaButton::OnClick();
}

void IkeaContainerButton::OnChange() {
    // OnChange also comes from setInUse, so without this check particles would burst when the
    // number had not changed.
    if (image->sprite == GetSprite()) return;
    image->sprite = GetSprite();
    if (particles) particles->Emit({.position = node().position()});
}

void IkeaToolButton::Describe(Type<IkeaToolButton>& type) {
    type.Field("toolInPanel", &IkeaToolButton::toolInPanel)
        .Field("toolOutline", &IkeaToolButton::toolOutline)
        .Field("useAudio", &IkeaToolButton::useAudio);
}

void IkeaToolButton::OnChange() {
    image->sprite = GetSprite();
    Log::Info("in use == {}", inUse() ? "True" : "False");
    if (inUse()) PlayIfSet(useAudio);
    // Any change takes the highlight away. Whoever wants it back has to call the panel's
    // UpdateSelection afterwards.
    Select(false);
}

}  // namespace Vesk::MiniGames::Ikea::UI
