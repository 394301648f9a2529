#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/ref.h"

namespace Zentha::Common {

/// Whether a copy of a `T` shares nothing with its source. A record that holds pointers to what it
/// owns says no here: `template <> inline constexpr bool IsSerializable<Socket> = false;`
template <class T>
inline constexpr bool IsSerializable =
    std::is_copy_constructible_v<T> && !std::is_pointer_v<T> && !std::is_base_of_v<Entity, T>;

template <class T>
inline constexpr bool IsSerializable<std::optional<T>> = IsSerializable<T>;

template <class T>
inline constexpr bool IsSerializable<std::vector<T>> = IsSerializable<T>;

template <class T>
inline constexpr bool IsSerializable<Ref<T>> = false;

template <class T>
inline constexpr bool IsSerializable<std::shared_ptr<T>> = false;

/// Deep copies. Each throws Error for a type that is not serializable, even when given none.
namespace ObjectCopier {

[[noreturn]] inline void ThrowNotSerializable() {
    throw Error("The type must be serializable.\nParameter name: source");
}

template <class T>
T Clone(const T& source) {
    if constexpr (IsSerializable<T>) {
        return source;
    } else {
        ThrowNotSerializable();
    }
}

/// Also throws for an object of a class derived from `T`, of which it could copy only a part.
template <class T>
std::shared_ptr<T> Clone(const std::shared_ptr<T>& source) {
    const T* const object = source.get();
    if (!IsSerializable<T> || (object && typeid(*object) != typeid(T))) ThrowNotSerializable();
    return source ? std::make_shared<T>(Clone(*source)) : nullptr;
}

}  // namespace ObjectCopier

}  // namespace Zentha::Common
