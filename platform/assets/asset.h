#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>

namespace Platform {

/// Shared data that is loaded by name, once. A field of this type takes a name, or the asset's fields written in place.
/// `LoadAsset` in "platform/scene/type.h" says how a type is found.
template <class T>
using Asset = std::shared_ptr<T>;

namespace Assets {

/// The asset of this type and name; `load` makes it when it is not in memory. Main thread only.
std::shared_ptr<void> Fetch(const std::type_info& type, std::string_view name,
                            const std::function<std::shared_ptr<void>()>& load);

/// Lets go of every asset that nothing else holds.
void ReleaseUnused();

}  // namespace Assets
}  // namespace Platform
