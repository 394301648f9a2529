/*
 * Finds the record of a class by walking the list. Find leaves the list as it is, while RecordOf,
 * on which Add relies, appends a missing record.
 */
#include "framework/core/types/type_registry.h"

#include "engine/scene/engine_local.h"

namespace Zentha::Common {

TypeRegistry& TypeRegistry::Instance() { return EngineLocal<TypeRegistry>(); }

const TypeRecord* TypeRegistry::Find(const std::type_info& type) const {
    for (const TypeRecord& record : records) {
        if (*record.type == type) return &record;
    }
    return nullptr;
}

TypeRecord& TypeRegistry::RecordOf(const std::type_info& type) {
    for (TypeRecord& record : records) {
        if (*record.type == type) return record;
    }
    // A deque that grows at its end leaves its elements in place, so references and pointers
    // handed out earlier stay valid.
    TypeRecord& record = records.emplace_back();
    record.type = &type;
    record.name = FullTypeName(type);
    return record;
}

}  // namespace Zentha::Common
