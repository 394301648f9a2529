#pragma once

#include <filesystem>

#include "engine/render/model.h"

inline namespace engine {

/// Reads a binary glTF file, mirroring x to bring it into the game's left-handed space. Throws
/// Error, naming the file, if it is missing or damaged.
Model::Contents ReadGlb(const std::filesystem::path& file);

}  // namespace engine
