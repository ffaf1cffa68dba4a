/*
 * Saves and restores the two tunable numbers of a behaviour as XML. The id is not written, so an
 * import keeps the id of the behaviour it is called on.
 */
#include "platform/input/mapping/input_behavior.h"

#include "platform/input/mapping/xml.h"

namespace Platform {
namespace {

constexpr const char* kRootName = "InputBehavior";
constexpr float kHighestSensitivity = 100;

}  // namespace

std::string InputBehavior::ToXml() const {
    return XmlElement(kRootName).Set("sensitivity", sensitivity).Set("pressThreshold", pressThreshold).ToText();
}

bool InputBehavior::ImportXml(std::string_view xml) {
    const auto root = XmlElement::Parse(xml, kRootName);
    if (!root) {
        return false;
    }
    // Both numbers are read before either is assigned, so a bad threshold cannot leave a new
    // sensitivity behind.
    const auto readSensitivity = root->number("sensitivity", 0, kHighestSensitivity);
    const auto readThreshold = root->number("pressThreshold", 0, 1);
    if (!readSensitivity || !readThreshold) {
        return false;
    }
    sensitivity = *readSensitivity;
    pressThreshold = *readThreshold;
    return true;
}

}  // namespace Platform
