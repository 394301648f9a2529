/*
 * Makes a uniquely named folder under the system's temporary path and deletes it again.
 */
#include "engine/base/temporary_folder.h"

#include <cstdlib>
#include <string>

#include "engine/base/error.h"

inline namespace engine {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "scratch-XXXXXX";
    // mkdtemp writes the final name over the X's in place.
    if (!mkdtemp(pattern.data())) throw Error("Cannot make the temporary folder {}.", pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking the error code keeps remove_all from throwing inside a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace engine
