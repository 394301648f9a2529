/*
 * Answers queries about registered classes by filtering the registry's records with a test. The
 * lists hold pointers into the registry, not copies, and keep its order.
 */
#include "framework/core/types/type_utils.h"

#include <algorithm>

#include "engine/base/error.h"

namespace Utils {
namespace {

using Zentha::Common::TypeRecord;

template <class Test>
TypeList TypesWhere(Test test) {
    TypeList types;
    for (const TypeRecord& record : Zentha::Common::TypeRegistry::Instance().Records()) {
        if (test(record)) types.push_back(&record);
    }
    return types;
}

}  // namespace

const TypeRecord* GetType(std::string_view assemblyName, std::string_view typeName) {
    const TypeList types =
        TypesWhere([&](const TypeRecord& record) { return record.assembly == assemblyName; });
    // An assembly exists only as a name on records, so an empty result means that nothing was
    // registered under it.
    if (types.empty()) throw Error("There is no assembly named \"{}\"", assemblyName);
    const auto found = std::ranges::find(types, typeName, &TypeRecord::name);
    return found == types.end() ? nullptr : *found;
}

TypeList GetAllTypes(const std::type_info& base) {
    // A base counts only if it was named in Add. Abstract classes have no maker, while a class
    // that lacks a default constructor is still listed, and Make throws for it.
    return TypesWhere(
        [&](const TypeRecord& record) { return record.IsA(base) && !record.isAbstract; });
}

TypeList GetAllTypesFromAtribute(const std::type_info& attribute) {
    return TypesWhere([&](const TypeRecord& record) {
        return std::ranges::count(record.attributes, std::type_index(attribute)) > 0;
    });
}

}  // namespace Utils
