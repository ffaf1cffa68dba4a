#include "platform/assets/asset.h"

#include <map>
#include <set>
#include <string>
#include <typeindex>

#include <malloc.h>

#include "platform/assets/content.h"
#include "platform/assets/yaml.h"
#include "platform/core/engine.h"

namespace Platform::Assets {
namespace {

struct Cache {
    using Key = std::pair<std::type_index, std::string>;

    std::map<Key, std::shared_ptr<void>> loaded;
    std::set<Key> loading;
};

}  // namespace

std::shared_ptr<void> Fetch(const std::type_info& type, std::string_view name,
                            const std::function<std::shared_ptr<void>()>& load) {
    auto& cache = Engine::Get<Cache>();
    const Cache::Key key(type, name);
    if (const auto found = cache.loaded.find(key); found != cache.loaded.end()) return found->second;

    if (!cache.loading.insert(key).second) throw ContentError(key.second + " refers to itself");
    try {
        auto asset = load();
        cache.loading.erase(key);
        return cache.loaded[key] = std::move(asset);
    } catch (...) {
        cache.loading.erase(key);
        throw;
    }
}

void ReleaseUnused() {
    auto& loaded = Engine::Get<Cache>().loaded;
    // One asset may have been the last to hold another.
    while (std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() <= 1; }) > 0) {
    }
    Yaml::ForgetFiles();
#ifdef M_MMAP_THRESHOLD
    // What the released assets leave free inside the heaps goes back to the system as well.
    malloc_trim(0);
#endif
}

}  // namespace Platform::Assets
