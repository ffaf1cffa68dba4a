#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/json.h"

namespace Tarnwick::OstwinExtras {

/// A dictionary that keeps the order in which its keys came, and is stored as two lists in step: "_keys" and "_values".
template <class TKey, class TValue>
class SerializableDictionary {
public:
    using Pair = std::pair<TKey, TValue>;

    /// `readValue` makes a value from its key and its JSON. The surplus of the longer list is ignored.
    /// Throws `JsonError`, also for a repeated key.
    template <class ReadValue>
    static SerializableDictionary FromJson(const Platform::Json& json, ReadValue readValue) {
        const auto& keys = json.At("_keys").items();
        const auto& values = json.At("_values").items();
        SerializableDictionary dictionary;
        for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
            const TKey key = keys[i].AsInt();
            if (dictionary.Find(key)) throw Platform::JsonError("a key is repeated");
            dictionary.FindOrAdd(key, readValue(key, values[i]));
        }
        return dictionary;
    }

    Platform::Json ToJson() const {
        Platform::Json keys = Platform::Json::List();
        Platform::Json values = Platform::Json::List();
        for (const auto& [key, value] : pairs) {
            keys.Append(key);
            values.Append(value.ToJson());
        }
        return Platform::Json::Map({{"_keys", keys}, {"_values", values}});
    }

    /// Good until the next change.
    TValue* Find(const TKey& key) {
        const auto found = std::ranges::find(pairs, key, &Pair::first);
        return found == pairs.end() ? nullptr : &found->second;
    }

    TValue& FindOrAdd(const TKey& key, TValue value) {
        TValue* found = Find(key);
        return found ? *found : pairs.emplace_back(key, std::move(value)).second;
    }

    bool Remove(const TKey& key) {
        return std::erase_if(pairs, [&](const Pair& pair) { return pair.first == key; }) > 0;
    }

    void Clear() { pairs.clear(); }
    std::size_t size() const { return pairs.size(); }
    auto begin() const { return pairs.begin(); }
    auto end() const { return pairs.end(); }

private:
    std::vector<Pair> pairs;
};

}  // namespace Tarnwick::OstwinExtras
