/*
 * Registers both probe types, tells the scene loader which fields and operations text may name,
 * and writes hooks to the trace.
 */
#include "tests/platform/scene/probe.h"

#include "platform/scene/type.h"

namespace Platform {

PLATFORM_TYPE(Probe, Component);
PLATFORM_TYPE(EarlyProbe, Probe);

void Probe::Describe(Type<Probe>& type) {
    type.Field("other", &Probe::other)
        .Field("nodes", &Probe::nodes)
        .Field("mood", &Probe::mood)
        .Field("size", &Probe::size)
        .Field("failIn", &Probe::failIn)
        .Field("quiet", &Probe::quiet)
        .Field("onResize", &Probe::onResize)
        .ShortForm("size")
        .Operation("Resize", &Probe::Resize);
}

void Probe::Note(const std::string& hook) {
    // The note comes before the throw, so a hook that fails still shows in the trace unless the
    // probe is quiet.
    if (!quiet) Trace::Add(name() + "." + hook);
    if (hook == failIn) throw std::runtime_error("it went wrong");
}

}  // namespace Platform
