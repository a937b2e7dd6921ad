# The layer check on a small tree (fixture/): the tree as it stands passes,
# and each include added below, which reaches a layer above its file's own,
# fails the check, which names that file and line and nothing else.
#
#   cmake -DCHECK=<CheckLayers.cmake> -DFIXTURE=<fixture> -DWORK=<scratch folder> -P LayerCheckTest.cmake

foreach(var CHECK FIXTURE WORK)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

set(failures 0)

# The check on a copy of the fixture with text appended to one file (none
# when file is empty); sets rc, output and, for an appended line, its number.
function(run_check name file text)
    set(tree "${WORK}/${name}")
    file(REMOVE_RECURSE "${tree}")
    file(MAKE_DIRECTORY "${tree}")
    file(COPY "${FIXTURE}/" DESTINATION "${tree}")
    set(number 0)
    if(NOT file STREQUAL "")
        set(path "${tree}/${file}")
        set(old "")
        if(EXISTS "${path}")
            file(READ "${path}" old)
        endif()
        string(REGEX MATCHALL "\n" breaks "${old}")
        list(LENGTH breaks number)
        math(EXPR number "${number} + 1")
        file(WRITE "${path}" "${old}${text}\n")
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" -DTORVI_ROOT=${tree} -P "${CHECK}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(rc ${result} PARENT_SCOPE)
    set(output "${out}${err}" PARENT_SCOPE)
    set(line ${number} PARENT_SCOPE)
endfunction()

function(fail name why output)
    message(NOTICE "FAIL ${name}: ${why}\n${output}")
    math(EXPR n "${failures} + 1")
    set(failures ${n} PARENT_SCOPE)
endfunction()

run_check(clean "" "")
if(NOT rc EQUAL 0)
    fail(clean "the fixture as it stands should pass" "${output}")
endif()

# name | file | include appended | what the report says of it
set(cases
    "model_into_cap|src/model/Model.h|#include \"cap/Piles.h\"|model includes cap"
    "tables_ui_into_loads|src/tables/ui/GridView.h|#include \"loads/ui/LoadDialog.h\"|tables includes loads"
    "platform_into_tables|src/platform/Errors.h|  #  include <tables/Table.h>|platform includes tables"
    "cap_into_view3d|src/cap/ui/PileDialog.cpp|#include \"view3d/View.h\"|cap includes view3d"
    "engine_into_run|engine/Run.cpp|#include \"run/EngineProtocol.h\"|engine includes run"
    "engine_subfolder_into_section|engine/soil/Layers.h|#include \"section/SectionColumns.h\"|engine includes section"
    "folder_outside_the_order|src/extras/Extra.h|#include \"platform/Errors.h\"|extras is no layer")

foreach(entry IN LISTS cases)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 name)
    list(GET fields 1 file)
    list(GET fields 2 text)
    list(GET fields 3 says)
    run_check(${name} "${file}" "${text}")
    if(rc EQUAL 0)
        fail(${name} "the check passed" "${output}")
    elseif(NOT output MATCHES "(^|\n)${file}:${line}: ${says}")
        fail(${name} "the report does not name ${file}:${line} (${says})" "${output}")
    elseif(NOT output MATCHES " 1 include\\(s\\) break")
        fail(${name} "the report names more than the include added" "${output}")
    endif()
endforeach()

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} case(s) of the layer check failed")
endif()
