#pragma once

#include <string_view>

#include "platform/assets/data.h"

/// YAML as it is written, before anything is expanded. Usable from any thread.
namespace Platform::Yaml {

Data Parse(std::string_view text, std::string_view name);
/// A content file. It is parsed once, however many prefabs and scenes use it.
Data Load(std::string_view path);
void ForgetFiles();

}  // namespace Platform::Yaml
