add_library(precompiled OBJECT cmake/precompiled.cpp)
target_link_libraries(precompiled PUBLIC common_libraries)
target_precompile_headers(precompiled PRIVATE cmake/precompiled.h)

# A static library of every source file under the given folders.
function(add_layer name)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    add_library(${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# A program in bin/, beside the assets it loads.
function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_SOURCES})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    add_dependencies(${name} assets)
endfunction()
