#pragma once

#include <string>

#include "framework/core/prelude.h"

namespace Platform {
class Puppet;
class PuppetPart;
}  // namespace Platform

namespace Tarnwick::ClipRefs {
class FlimmerClipRef;
}

namespace Tarnwick::PnC::Controllables {

/// Names one part of the clip that is shown on the same node.
class ControllableRef : public Component {
public:
    static void Describe(Type<ControllableRef>& type);

    std::string objectName;

    ClipRefs::FlimmerClipRef* clipRef() const;
    Puppet* movieClip() const;
    /// Looked for until it is found.
    PuppetPart* refObject();
    void setRefObject(PuppetPart* part);

private:
    Ref<PuppetPart> refObject_;
};

}  // namespace Tarnwick::PnC::Controllables
