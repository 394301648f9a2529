/*
 * Formats and throws the Error with which `At` rejects an index.
 */
#include "engine/base/error.h"

inline namespace engine {

void ThrowOutOfRange(std::ptrdiff_t index, std::ptrdiff_t size) {
    throw Error("Index {} is outside a list of {}.", index, size);
}

}  // namespace engine
