find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(platform REQUIRED IMPORTED_TARGET
    sdl2 glesv2 egl freetype2 tinygltf stb openal sqlite3 libcurl libcrypto)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# What every layer may include. glm, JSON and CLI11 are headers only.
add_library(common_libraries INTERFACE)
target_include_directories(common_libraries INTERFACE ${PROJECT_SOURCE_DIR})
target_link_libraries(common_libraries INTERFACE fmt::fmt Threads::Threads)

# Debian ships Recast without a CMake or pkg-config description.
add_library(crowd_libraries INTERFACE)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(crowd_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
foreach(name Recast Detour DetourCrowd)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(crowd_libraries INTERFACE ${${name}_LIBRARY})
endforeach()

# What only the engine's source files may include.
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::platform crowd_libraries)
