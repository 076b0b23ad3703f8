# Builds resources/ into build/<preset>/resources/: pictures are rasterised, fonts and everything else are copied.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(resource_source ${CMAKE_SOURCE_DIR}/resources)
set(resource_output ${CMAKE_BINARY_DIR}/resources)
set(built_resources)

macro(narvelle_copy_resource source output)
    add_custom_command(OUTPUT ${resource_output}/${output} DEPENDS ${source} VERBATIM
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${resource_output}/${output})
    list(APPEND built_resources ${resource_output}/${output})
endmacro()

# A further argument names a style sheet. Files that begin with "_" hold parts that their neighbours use.
macro(narvelle_rasterise source output)
    get_filename_component(folder ${source} DIRECTORY)
    file(GLOB shared_parts ${folder}/_*.svg)
    set(style ${ARGN})
    list(TRANSFORM style PREPEND --stylesheet=)
    add_custom_command(OUTPUT ${resource_output}/${output} DEPENDS ${source} ${shared_parts} ${ARGN} VERBATIM
        COMMAND ${RSVG_CONVERT} ${style} --output=${resource_output}/${output} ${source})
    list(APPEND built_resources ${resource_output}/${output})
endmacro()

file(GLOB_RECURSE resource_files CONFIGURE_DEPENDS RELATIVE ${resource_source} ${resource_source}/*)
list(FILTER resource_files EXCLUDE REGEX "(^|/)_|\\.(css|score|md)$")
foreach(file IN LISTS resource_files)
    set(source ${resource_source}/${file})
    if(file MATCHES "^Skin/atlas_ui_layout/(.*)\\.svg$")
        narvelle_rasterise(${source} Atlases/atlas_ui_layout-0/${CMAKE_MATCH_1}-0.png ${resource_source}/Skin/0.css)
    elseif(file MATCHES "^Skin/frame_big/(.*)\\.svg$")
        narvelle_rasterise(${source} Sprites/frame_big-0/${CMAKE_MATCH_1}-0.png ${resource_source}/Skin/0.css)
    elseif(file MATCHES "^(.*)\\.svg$")
        narvelle_rasterise(${source} ${CMAKE_MATCH_1}.png)
    else()
        narvelle_copy_resource(${source} ${file})
    endif()
endforeach()

set(fonts /usr/share/fonts/truetype)
narvelle_copy_resource(${fonts}/lato/Lato-Regular.ttf Fonts/Text.ttf)
narvelle_copy_resource(${fonts}/lato/Lato-Bold.ttf Fonts/Text-Bold.ttf)
narvelle_copy_resource(${fonts}/lato/Lato-Italic.ttf Fonts/Text-Italic.ttf)
narvelle_copy_resource(${fonts}/vollkorn/Vollkorn-SemiBold.ttf Fonts/Display.ttf)
narvelle_copy_resource(${fonts}/vollkorn/Vollkorn-ExtraBold.ttf Fonts/Display-Bold.ttf)
narvelle_copy_resource(${fonts}/dejavu/DejaVuSans.ttf Fonts/Fallback.ttf)

# A resource whose source is gone must not live on in the build folder.
file(GLOB_RECURSE stale_resources ${resource_output}/*)
list(REMOVE_ITEM stale_resources ${built_resources})
if(stale_resources)
    file(REMOVE ${stale_resources})
endif()

add_custom_target(resources ALL DEPENDS ${built_resources})
