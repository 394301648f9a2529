# Fills <build>/assets: pictures from SVG, models and sounds from tools/art, the rest as it is.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(PYTHON python3 REQUIRED)
find_file(DISPLAY_FONT LeagueSpartan-ExtraBold.otf
    PATHS /usr/share/fonts/opentype/league-spartan REQUIRED)
find_file(BODY_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)

set(assets_dir ${CMAKE_BINARY_DIR}/assets)
set(asset_outputs)

macro(add_asset source output)
    get_filename_component(folder ${assets_dir}/${output} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    add_custom_command(OUTPUT ${assets_dir}/${output} DEPENDS ${source}
        COMMAND ${ARGN} ${assets_dir}/${output} COMMENT "Asset ${output}" VERBATIM)
    list(APPEND asset_outputs ${assets_dir}/${output})
endmacro()

file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/*)
foreach(file ${asset_files})
    set(source ${PROJECT_SOURCE_DIR}/assets/${file})
    if(file MATCHES "^(.*)\\.svg$")
        add_asset(${source} ${CMAKE_MATCH_1}.png ${RSVG_CONVERT} ${source} --output)
    else()
        add_asset(${source} ${file} ${CMAKE_COMMAND} -E copy ${source})
    endif()
endforeach()

add_asset(${DISPLAY_FONT} fonts/display.otf ${CMAKE_COMMAND} -E copy ${DISPLAY_FONT})
add_asset(${BODY_FONT} fonts/body.ttf ${CMAKE_COMMAND} -E copy ${BODY_FONT})

# The models also follow the battlefield's layout.
file(GLOB models_inputs CONFIGURE_DEPENDS assets/config/battlefield.json)
foreach(kind models sounds)
    file(GLOB_RECURSE scripts CONFIGURE_DEPENDS tools/art/make_${kind}.py tools/art/${kind}/*.py)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/tools/art/make_${kind}.py)
        continue()
    endif()
    add_custom_command(OUTPUT ${kind}.stamp DEPENDS ${scripts} ${${kind}_inputs}
        COMMAND ${PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/art/make_${kind}.py ${assets_dir}
        COMMAND ${CMAKE_COMMAND} -E touch ${kind}.stamp COMMENT "Making ${kind}" VERBATIM)
    list(APPEND asset_outputs ${kind}.stamp)
endforeach()

add_custom_target(assets ALL DEPENDS ${asset_outputs})
