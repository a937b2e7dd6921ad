# Checks that the folders of src/ stay layers: a file includes only its own
# folder and those below it, in the order the README's Layout section gives.
# The engine library stands beside the program and uses the bottom three
# layers only; a path inside engine/ (a subfolder of its own) is engine's own.
# src/main.cpp assembles the program and may include anything.
#
#   cmake -DTORVI_ROOT=<folder holding src/ and engine/> -P CheckLayers.cmake
#
# Prints every include that reaches upward as "file:line: ..." and fails when
# there is one.

set(layers platform tables model section cap loads loading results run view3d plots exchange app)
set(engine_layers platform tables model)

if(NOT DEFINED TORVI_ROOT)
    message(FATAL_ERROR "Name the tree to check: -DTORVI_ROOT=<folder>")
endif()
get_filename_component(TORVI_ROOT "${TORVI_ROOT}" ABSOLUTE)
if(NOT IS_DIRECTORY "${TORVI_ROOT}/src")
    message(FATAL_ERROR "No src/ folder in ${TORVI_ROOT}")
endif()

# The layer an include names: the first folder of its path when that is a
# layer, else nothing (a system header, or a path of the file's own tree).
function(included_layer line out)
    set(layer "")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<]([^/\">]+)/")
        list(FIND layers "${CMAKE_MATCH_1}" at)
        if(at GREATER_EQUAL 0)
            set(layer "${CMAKE_MATCH_1}")
        endif()
    endif()
    set(${out} "${layer}" PARENT_SCOPE)
endfunction()

# Reports each include of a layer that the file's own layers (allowed) do not
# hold. Lines are counted by hand: file(STRINGS) drops empty lines.
function(check_file path own allowed)
    file(READ "${TORVI_ROOT}/${path}" text)
    # Keep list separators and brackets out of the split below.
    string(REPLACE ";" "," text "${text}")
    string(REPLACE "[" "(" text "${text}")
    string(REPLACE "]" ")" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(number 0)
    set(found ${violations})
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(NOT line MATCHES "include")
            continue()
        endif()
        included_layer("${line}" layer)
        if(layer STREQUAL "")
            continue()
        endif()
        list(FIND allowed "${layer}" at)
        if(at LESS 0)
            string(STRIP "${line}" shown)
            message(NOTICE "${path}:${number}: ${own} includes ${layer}, which stands above it: ${shown}")
            math(EXPR found "${found} + 1")
        endif()
    endforeach()
    set(violations ${found} PARENT_SCOPE)
endfunction()

set(violations 0)

# src/<layer>/... and src/<layer>/ui/...: the layer and those below it.
file(GLOB_RECURSE sources RELATIVE "${TORVI_ROOT}" "${TORVI_ROOT}/src/*.h" "${TORVI_ROOT}/src/*.cpp")
list(SORT sources)
foreach(path IN LISTS sources)
    if(NOT path MATCHES "^src/([^/]+)/")
        continue()
    endif()
    set(own "${CMAKE_MATCH_1}")
    list(FIND layers "${own}" at)
    if(at LESS 0)
        message(NOTICE "${path}:1: ${own} is no layer; add it to the order in the README and in this check")
        math(EXPR violations "${violations} + 1")
        continue()
    endif()
    list(SUBLIST layers 0 ${at} allowed)
    list(APPEND allowed "${own}")
    check_file("${path}" "${own}" "${allowed}")
endforeach()

file(GLOB_RECURSE engine_sources RELATIVE "${TORVI_ROOT}" "${TORVI_ROOT}/engine/*.h" "${TORVI_ROOT}/engine/*.cpp")
list(SORT engine_sources)
foreach(path IN LISTS engine_sources)
    check_file("${path}" "engine" "${engine_layers}")
endforeach()

if(violations GREATER 0)
    message(FATAL_ERROR "${violations} include(s) break the layers")
endif()
