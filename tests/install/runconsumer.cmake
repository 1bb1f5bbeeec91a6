# Configures, builds and runs an application outside the tree in WORK_DIR: one
# built against an installed Torvane (PREFIX), or one that adds the Torvane
# sources (TORVANE_SOURCE_DIR, handed on to the consumer) as a subproject.
#
#   cmake -DSOURCE_DIR=<consumer> -DWORK_DIR=<dir> [-DPREFIX=<prefix>]
#         [-DTORVANE_SOURCE_DIR=<dir>] [-DEXPECT_CONFIGURE_ERROR=<regex>]
#         [-DBUILD=ON] [-DRUN=<executable> -DLIB_DIR=<relative>]
#         [-DGENERATOR=... -DMAKE_PROGRAM=... -DCXX_COMPILER=...
#          -DCOMPILER_LAUNCHER=... -DBUILD_TYPE=... -DCXX_FLAGS=... -DLINK_FLAGS=...
#          -DQt6_DIR=...] -P runconsumer.cmake
#
# EXPECT_CONFIGURE_ERROR: the configuration must fail, and its output match.
# RUN: the executable the build made, run with the QML import path the
# application's configuration wrote to <build>/qml-import-path (taken from the
# package), and with the prefix as its argument.

foreach(var SOURCE_DIR WORK_DIR)
    if(NOT ${var})
        message(FATAL_ERROR "runconsumer.cmake needs -D${var}=...")
    endif()
endforeach()

function(run step)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${step} failed (${result}):\n${output}")
    endif()
    message(STATUS "${step}: done")
    set(last_output "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
# The sources are copied out of the tree: the consumer reaches nothing of it by
# relative path.
file(COPY "${SOURCE_DIR}/" DESTINATION "${WORK_DIR}/src")

set(configure_args
    -S "${WORK_DIR}/src" -B "${WORK_DIR}/build"
    # Neither a package registry nor the build tree: only what is given.
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
    -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF)
if(PREFIX)
    list(APPEND configure_args "-DCMAKE_PREFIX_PATH=${PREFIX}")
endif()
if(GENERATOR)
    list(APPEND configure_args -G "${GENERATOR}")
endif()
foreach(pair MAKE_PROGRAM=CMAKE_MAKE_PROGRAM CXX_COMPILER=CMAKE_CXX_COMPILER
             COMPILER_LAUNCHER=CMAKE_CXX_COMPILER_LAUNCHER BUILD_TYPE=CMAKE_BUILD_TYPE
             CXX_FLAGS=CMAKE_CXX_FLAGS LINK_FLAGS=CMAKE_EXE_LINKER_FLAGS Qt6_DIR=Qt6_DIR
             TORVANE_SOURCE_DIR=TORVANE_SOURCE_DIR)
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 var)
    list(GET pair 1 cache)
    if(${var})
        list(APPEND configure_args "-D${cache}=${${var}}")
    endif()
endforeach()

if(DEFINED EXPECT_CONFIGURE_ERROR)
    execute_process(COMMAND "${CMAKE_COMMAND}" ${configure_args}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(result EQUAL 0)
        message(FATAL_ERROR "configure succeeded, but must fail:\n${output}")
    endif()
    if(NOT output MATCHES "${EXPECT_CONFIGURE_ERROR}")
        message(FATAL_ERROR "configure failed without \"${EXPECT_CONFIGURE_ERROR}\":\n${output}")
    endif()
    message(STATUS "configure failed as it must:\n${output}")
    return()
endif()

run("configure" "${CMAKE_COMMAND}" ${configure_args})
if(BUILD OR RUN)
    run("build" "${CMAKE_COMMAND}" --build "${WORK_DIR}/build" --parallel 4)
endif()
if(RUN)
    file(READ "${WORK_DIR}/build/qml-import-path" qml_import_path)
    # The framework's libraries and modules are found through the prefix only.
    run("run" "${CMAKE_COMMAND}" -E env
        --unset=QML2_IMPORT_PATH
        "QML_IMPORT_PATH=${qml_import_path}"
        "LD_LIBRARY_PATH=${PREFIX}/${LIB_DIR}"
        "${WORK_DIR}/build/${RUN}" "${PREFIX}")
    message("${last_output}")
endif()
