/*
 * Keeps one process-wide table of described types and answers questions about them by C++ type or
 * by dotted name. Register enters a row in three indexes, which the static lookups then read. Each
 * row reaches its parent through `base`, and searches for operations, short forms and fields climb
 * that chain. Reading and copying fields does so on a live object, converting its pointer with
 * `toBase` at each step.
 */
#include "platform/scene/type_info.h"

#include <algorithm>
#include <cstdlib>
#include <typeindex>
#include <unordered_map>

#include <cxxabi.h>
#include <fmt/core.h>

#include "platform/assets/data.h"

namespace Platform {
namespace {

/// Filled before `main` and only read afterwards, so any thread may use it.
struct Table {
    std::vector<const TypeInfo*> all;
    std::unordered_map<std::type_index, const TypeInfo*> byId;
    // The keys view the rows' own `fullName_`, so a registered row must stay where it is for as
    // long as the table is used.
    std::unordered_multimap<std::string_view, const TypeInfo*> byName;
};

Table& table() {
    // Built on the first call, so registrations that run before `main` find it ready in whatever
    // order they come.
    static Table table;
    return table;
}

std::string_view LastName(std::string_view dotted) {
    // Without a dot, `rfind` gives npos and adding 1 wraps to 0, which keeps the whole name.
    return dotted.substr(dotted.rfind('.') + 1);
}

void ReplaceAll(std::string& text, std::string_view old, std::string_view replacement) {
    for (auto at = text.find(old); at != std::string::npos; at = text.find(old, at))
        text.replace(at, old.size(), replacement);
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence `free`; it gives null on failure, and then the
    // raw name stands.
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                            &std::free);
    std::string name = plain ? plain.get() : type.name();
    // Must precede the next step, which would replace the `::` that this pattern looks for.
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    return name;
}

FieldInfo::~FieldInfo() = default;

TypeInfo::TypeInfo(const std::type_info& type) : id_(&type), fullName_(TypeName(type)) {}
TypeInfo::TypeInfo(TypeInfo&&) noexcept = default;
TypeInfo::~TypeInfo() = default;

const TypeInfo* TypeInfo::Find(std::string_view name, const std::type_info* base) {
    const TypeInfo* found = nullptr;
    const auto [first, last] = table().byName.equal_range(LastName(name));
    for (auto entry = first; entry != last; ++entry) {
        const TypeInfo* type = entry->second;
        // The added dot lets only whole parts match: "Props.Lamp" fits "Vesk.Props.Lamp", but
        // "rops.Lamp" does not.
        const bool named = type->fullName_ == name || type->fullName_.ends_with("." + std::string(name));
        if (!named || (base && !type->DerivesFrom(*base))) continue;
        // A game's type never takes a name away from the engine; it is written with its namespace instead.
        if (type->fullName_ == "Platform." + std::string(name)) return type;
        if (found) throw ContentError(fmt::format("\"{}\" could be {} or {}", name, found->fullName_, type->fullName_));
        found = type;
    }
    return found;
}

const TypeInfo* TypeInfo::Of(const Object& object) {
    const auto entry = table().byId.find(typeid(object));
    return entry == table().byId.end() ? nullptr : entry->second;
}

const std::vector<const TypeInfo*>& TypeInfo::all() {
    return table().all;
}

bool TypeInfo::Register(const TypeInfo& type) {
    // Goes first because it alone spots a duplicate: a second row for a type is refused before it
    // reaches the other two indexes.
    if (!table().byId.emplace(type.id(), &type).second) return false;
    table().all.push_back(&type);
    table().byName.emplace(type.name(), &type);
    return true;
}

std::string_view TypeInfo::name() const {
    return LastName(fullName_);
}

bool TypeInfo::DerivesFrom(const std::type_info& ancestor) const {
    return *id_ == ancestor || (base && base().DerivesFrom(ancestor));
}

std::unique_ptr<Object> TypeInfo::Create() const {
    return std::unique_ptr<Object>(create ? create() : nullptr);
}

std::vector<const OperationInfo*> TypeInfo::operations() const {
    // Inherited ones come first, and one declared again by a derived type is listed twice.
    auto all = base ? base().operations() : std::vector<const OperationInfo*>();
    for (const OperationInfo& operation : ownOperations) all.push_back(&operation);
    return all;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view name, bool withArgument) const {
    for (const OperationInfo& operation : ownOperations) {
        if (operation.name == name && (operation.readArgument != nullptr) == withArgument) return &operation;
    }
    return base ? base().FindOperation(name, withArgument) : nullptr;
}

Data TypeInfo::LongForm(const Data& data) const {
    if (data.isMap() || data.isNull()) return data;
    // With a `shortForm` of "color", a bare `red` becomes {color: red}; the nearest type in the
    // chain that has a short form decides.
    if (!shortForm.empty()) return Data::Map({{std::string(shortForm), data}}, data.place());
    return base ? base().LongForm(data) : data;
}

void TypeInfo::ReadFields(void* object, const Data& data, LoadContext& context,
                          const std::function<void(const std::exception&)>& onError) const {
    const Data map = LongForm(data);
    for (const auto& [key, value] : map.entries()) {
        try {
            if (!ReadField(object, key, value, context)) value.Fail(fmt::format("{} has no field \"{}\"", name(), key));
        } catch (const std::exception& error) {
            // Fields read before the bad one keep their new values.
            if (!onError) throw;
            onError(error);
        }
    }
}

bool TypeInfo::ReadField(void* object, std::string_view name, const Data& data, LoadContext& context) const {
    const auto field = std::ranges::find(fields, name, &FieldInfo::name);
    // A type's own field hides an inherited one of the same name. The base part may lie at another
    // address, so the untyped pointer is converted before the parent uses it.
    if (field == fields.end()) return base && base().ReadField(toBase(object), name, data, context);
    (*field)->Read(object, data, context);
    return true;
}

void TypeInfo::CopyFields(const void* from, void* to, const Remap& remap) const {
    if (base) base().CopyFields(toBase(const_cast<void*>(from)), toBase(to), remap);
    for (const auto& field : fields) field->Copy(from, to, remap);
}

void TypeInfo::AddField(FieldInfo* adopted) {
    fields.emplace_back(adopted);
}
void TypeInfo::AddOperation(OperationInfo operation) {
    ownOperations.push_back(std::move(operation));
}

}  // namespace Platform
