/*
 * Every call goes to the one PrefStore that the engine holds. A getter checks the kind and range
 * of what Find returns and falls back when they do not fit, while setters pass their value on
 * unchecked.
 */
#include "platform/prefs/prefs.h"

#include <cmath>
#include <limits>

#include "platform/core/engine.h"
#include "platform/prefs/pref_store.h"

namespace Platform::Prefs {
namespace {

PrefStore& store() {
    return Engine::Get<PrefStore>();
}

}  // namespace

// True for a value of any kind, so a getter may still return its fallback for the key.
bool Has(std::string_view key) {
    return store().Find(key) != nullptr;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json* value = store().Find(key);
    return value && value->isString() ? value->AsString() : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) {
    const Json* value = store().Find(key);
    // The range is checked before narrowing: a stored 3000000000 gives the fallback, not a wrapped
    // number.
    return value && value->isInteger() && std::in_range<int>(value->AsInt64()) ? value->AsInt() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json* value = store().Find(key);
    // Integers are refused here, so what SetInt stored does not read as a float. The comparison
    // also turns away NaN and doubles too large for a float.
    const bool isFloat = value && value->isNumber() && !value->isInteger() &&
                         std::abs(value->AsDouble()) <= std::numeric_limits<float>::max();
    return isFloat ? value->AsFloat() : fallback;
}

void SetString(std::string_view key, std::string value) {
    store().Set(key, std::move(value));
}
void SetInt(std::string_view key, int value) {
    store().Set(key, value);
}
void SetFloat(std::string_view key, float value) {
    store().Set(key, value);
}
void Delete(std::string_view key) {
    store().Delete(key);
}
void DeleteAll() {
    store().DeleteAll();
}
void Flush() {
    store().Flush();
}
bool Failing() {
    return store().failing();
}

std::string Quoted(std::string_view key) {
    const Json* value = store().Find(key);
    return value ? Excerpt(value->Dump()) : std::string();
}

}  // namespace Platform::Prefs
