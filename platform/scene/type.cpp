/*
 * The parts of the type table's front end that need no template: turning data into registered
 * objects and event calls, and copying these with their references remapped. The templates in the
 * header call them once the static type is settled.
 */
#include "platform/scene/type.h"

#include <fmt/core.h>

namespace Platform::Detail {

// Lets one kind of argument serve another: true becomes 1, and an enumeration given 2.0 gets the
// value 2. Text and object references throw.
double NumberIn(const Argument& argument) {
    if (const auto* flag = std::get_if<bool>(&argument)) return *flag ? 1 : 0;
    if (const auto* whole = std::get_if<int>(&argument)) return *whole;
    if (const auto* number = std::get_if<float>(&argument)) return *number;
    throw std::invalid_argument("the operation needs a number, or true or false");
}

std::unique_ptr<Object> ReadObject(const Data& data, const std::type_info& base, LoadContext& context) {
    if (data.isNull()) return nullptr;
    const Data name = data.isScalar() ? data : data.Require("type");
    const TypeInfo* type = TypeInfo::Find(name.text(), &base);
    auto object = type ? type->Create() : nullptr;
    // One message covers both an unknown name and a type that cannot be created.
    if (!object) name.Fail(fmt::format("\"{}\" is no kind of {}", name.text(), TypeName(base)));

    // A bare name brings no fields. In a map, `type` has done its work and is taken out so that it
    // is not read as a field.
    const Data fields = data.isScalar() ? Data::Null(data.place()) : data.Without({"type"});
    if (type->customRead) {
        type->customRead(dynamic_cast<void*>(object.get()), fields, context);
    } else {
        type->ReadFields(dynamic_cast<void*>(object.get()), fields, context);
    }
    return object;
}

std::unique_ptr<Object> CopyObject(const Object& from, const Remap& remap) {
    const TypeInfo* type = TypeInfo::Of(from);
    auto copy = type ? type->Create() : nullptr;
    if (!copy) throw std::logic_error(TypeName(typeid(from)) + " cannot be copied: it is not registered");
    type->CopyFields(dynamic_cast<const void*>(&from), dynamic_cast<void*>(copy.get()), remap);
    return copy;
}

void ReadEvent(const Data& data, EventBase& event, bool passesArgument, LoadContext& context) {
    event.bound.clear();
    for (const Data& call : data.items()) event.bound.push_back(context.ResolveCall(call, passesArgument));
}

BoundCall CopyCall(const BoundCall& from, const Remap& remap) {
    BoundCall copy = from;
    copy.target = remap(from.target);
    if (auto* object = std::get_if<Ref<Object>>(&copy.argument)) *object = remap(*object);
    return copy;
}

// Call it only inside a catch block: the bare `throw` ends the program when no exception is being
// handled.
void FailAsset(const Data& name) {
    try {
        throw;
    } catch (const std::exception& error) {
        name.Fail(error.what());
    }
}

}  // namespace Platform::Detail
