if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ below 13 frees temporaries in coroutines twice. "
                        "Use clang-19 (./run.sh installs it) or a newer g++.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Settings structs are filled by designated initialisers that name only what differs.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

# Debian 12's std::stable_sort calls a function that the same library marks as deprecated.
add_compile_options(-Wno-deprecated-declarations)
