/*
 * Registers the component that marks a part's node and describes its `label`.
 */
#include "platform/clips/puppet_part.h"

#include "platform/scene/type.h"

namespace Platform {

PLATFORM_TYPE(PuppetPart, Component);

void PuppetPart::Describe(Type<PuppetPart>& type) {
    type.Field("label", &PuppetPart::label);
}

}  // namespace Platform
