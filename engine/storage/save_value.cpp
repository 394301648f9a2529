/*
 * Looks up the type's word by the variant's index, so the table must keep the order of SaveValue's
 * alternatives.
 */
#include "engine/storage/save_value.h"

#include <array>

inline namespace engine {

std::string_view TypeWord(const SaveValue& value) {
    static constexpr auto Words =
        std::to_array<std::string_view>({"bool", "int", "float", "text", "date", "name", "record"});
    // Checks the count only, not the order.
    static_assert(Words.size() == std::variant_size_v<SaveValue>);
    return Words[value.index()];
}

}  // namespace engine
