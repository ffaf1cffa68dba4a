// The one file that knows where this program was built.

#include "platform/core/application.h"
#include "platform/core/engine.h"

namespace Platform {

std::string Application::version() {
    return VESK_VERSION;
}
std::filesystem::path EngineOptions::DefaultContentDir() {
    return VESK_CONTENT_DIR;
}
std::filesystem::path EngineOptions::DefaultBakedDir() {
    return VESK_BAKED_DIR;
}

}  // namespace Platform
