/*
 * Reads, writes and removes files by name inside the data folder from the engine's settings, with
 * PathOf building the path for each operation.
 */
#include "engine/storage/data_files.h"

#include <system_error>

#include "engine/base/error.h"
#include "engine/scene/engine.h"
#include "engine/storage/files.h"

inline namespace engine {

std::filesystem::path DataFiles::PathOf(std::string_view name) {
    return PathInside(Engine::Current().Settings().dataFolder, name);
}

bool DataFiles::Exists(std::string_view name) {
    // With an error code the check does not throw on a failed lookup; it returns false.
    std::error_code countsAsMissing;
    return std::filesystem::is_regular_file(PathOf(name), countsAsMissing);
}

std::string DataFiles::Read(std::string_view name) { return ReadFile(PathOf(name)); }

void DataFiles::Write(std::string_view name, std::string_view content) {
    ReplaceFile(PathOf(name), content);
}

void DataFiles::Remove(std::string_view name) {
    std::error_code failure;
    std::filesystem::remove(PathOf(name), failure);
    // Removing a file that is not there sets no error, so it passes quietly.
    if (failure) throw Error("Cannot remove {}: {}", PathOf(name).string(), failure.message());
}

}  // namespace engine
