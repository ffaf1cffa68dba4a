#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/event.h"

namespace Platform {

class Data;
class LoadContext;
class Remap;

/// One authored field. Objects are passed as pointers to the type that describes the field.
class FieldInfo {
public:
    explicit FieldInfo(std::string_view name) : name(name) {}
    virtual ~FieldInfo();

    virtual void Read(void* object, const Data& data, LoadContext& context) const = 0;
    virtual void Copy(const void* from, void* to, const Remap& remap) const = 0;

    std::string_view name;
};

/// An operation that scenes and timelines may call by name. It takes one argument or none.
struct OperationInfo {
    /// `Int` and `Float` are those two types alone; `Number` is any other, such as a double or a long.
    enum class Parameter { None, Bool, Int, Float, Text, Enum, Object, Number };

    std::string_view name;
    Parameter parameter = Parameter::None;
    std::function<void(Object&, const Argument&)> invoke;
    /// Null when there is no parameter.
    Argument (*readArgument)(const Data&, LoadContext&) = nullptr;
};

/// A row of the type table: what one type's `Describe` said.
class TypeInfo {
public:
    explicit TypeInfo(const std::type_info& type);
    TypeInfo(TypeInfo&&) noexcept;
    ~TypeInfo();

    /// By its short name ("Lamp") or, where that is ambiguous, by more of its dotted one. Null when there is none.
    /// With `base`, only types derived from it are looked at. Throws `ContentError` when several fit.
    static const TypeInfo* Find(std::string_view name, const std::type_info* base = nullptr);
    /// The row of the object's own class; null when that was never registered.
    static const TypeInfo* Of(const Object& object);
    static const std::vector<const TypeInfo*>& all();
    static bool Register(const TypeInfo& type);

    /// "Lamp"
    std::string_view name() const;
    /// "Vesk.Props.Lamp"
    const std::string& fullName() const { return fullName_; }
    const std::type_info& id() const { return *id_; }
    /// True also for the type itself.
    bool DerivesFrom(const std::type_info& ancestor) const;

    /// Null for an abstract type.
    std::unique_ptr<Object> Create() const;

    /// Its own and the inherited ones.
    std::vector<const OperationInfo*> operations() const;
    /// The most derived one of that name and arity.
    const OperationInfo* FindOperation(std::string_view name, bool withArgument) const;

    /// `data` as a map of fields: a short form is written out.
    Data LongForm(const Data& data) const;
    /// `object` points at exactly this type. Throws on the first bad field, unless `onError` is there to hear of each.
    void ReadFields(void* object, const Data& data, LoadContext& context,
                    const std::function<void(const std::exception&)>& onError = {}) const;
    void CopyFields(const void* from, void* to, const Remap& remap) const;

    // Filled in by `Type<T>` and `PLATFORM_TYPE`.
    const TypeInfo& (*base)() = nullptr;
    void* (*toBase)(void*) = nullptr;
    Object* (*create)() = nullptr;
    /// The type's own `Read`, when it has one.
    void (*customRead)(void*, const Data&, LoadContext&) = nullptr;
    std::string_view shortForm;
    void AddField(FieldInfo* adopted);
    void AddOperation(OperationInfo operation);

private:
    bool ReadField(void* object, std::string_view name, const Data& data, LoadContext& context) const;

    const std::type_info* id_;
    std::string fullName_;
    std::vector<std::unique_ptr<FieldInfo>> fields;
    std::vector<OperationInfo> ownOperations;
};

/// A type's dotted name, as "Vesk.Props.Lamp".
std::string TypeName(const std::type_info& type);

}  // namespace Platform
