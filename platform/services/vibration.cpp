/*
 * Answers a pulse request with a log line and nothing else.
 */
#include "platform/services/vibration.h"

#include "platform/core/log.h"

namespace Platform {

void Vibration::Pulse() {
    Log::Info("This device cannot vibrate");
}

}  // namespace Platform
