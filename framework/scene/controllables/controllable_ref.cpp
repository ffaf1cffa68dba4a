/*
 * Turns a part's name into the part itself, by way of the clip reference on the same node, that
 * clip's puppet and the puppet's child of that name. The result is kept, so the search ends with
 * the first success.
 */
#include "framework/scene/controllables/controllable_ref.h"

#include "framework/presentation/clips/flimmer_clip_ref.h"
#include "platform/clips/puppet.h"
#include "platform/clips/puppet_part.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::Controllables {

PLATFORM_TYPE(ControllableRef, Component);

void ControllableRef::Describe(Type<ControllableRef>& type) {
    type.Field("objectName", &ControllableRef::objectName).ShortForm("objectName");
}

ClipRefs::FlimmerClipRef* ControllableRef::clipRef() const {
    return node().Get<ClipRefs::FlimmerClipRef>();
}

Puppet* ControllableRef::movieClip() const {
    return clipRef() ? clipRef()->movieClip() : nullptr;
}

PuppetPart* ControllableRef::refObject() {
    // Returns the known part, or null while there is no name or no puppet yet. A failed search is
    // not remembered, so a later call tries again.
    if (refObject_ || objectName.empty() || !movieClip()) return refObject_;
    if (const Node* child = movieClip()->node().FindChild(objectName)) refObject_ = child->Get<PuppetPart>();
    return refObject_;
}

void ControllableRef::setRefObject(PuppetPart* part) {
    refObject_ = part;
    // Setting null keeps the old name, so the next `refObject` call looks that part up again.
    if (part) objectName = part->name();
}

}  // namespace Tarnwick::PnC::Controllables
