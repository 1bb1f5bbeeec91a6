# Installs a Torvane build into PREFIX, then configures, builds and runs the
# consumer application in WORK_DIR against that prefix alone.
#
#   cmake -DBUILD_DIR=... -DPREFIX=... -DWORK_DIR=... -DCONSUMER_SOURCE_DIR=...
#         -DQML_DIR=<relative> -DLIB_DIR=<relative> [-DGENERATOR=... ...] -P runconsumer.cmake

foreach(var BUILD_DIR PREFIX WORK_DIR CONSUMER_SOURCE_DIR QML_DIR LIB_DIR)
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

# A clean prefix each run, so nothing of an earlier install can stand in.
file(REMOVE_RECURSE "${PREFIX}" "${WORK_DIR}")
run("install" "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}")

# The sources are copied out of the tree: the consumer reaches nothing of it by
# relative path.
file(COPY "${CONSUMER_SOURCE_DIR}/" DESTINATION "${WORK_DIR}/src")

set(configure_args
    -S "${WORK_DIR}/src" -B "${WORK_DIR}/build"
    "-DCMAKE_PREFIX_PATH=${PREFIX}"
    # Only the prefix: neither a package registry nor the build tree.
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
    -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF)
if(GENERATOR)
    list(APPEND configure_args -G "${GENERATOR}")
endif()
if(MAKE_PROGRAM)
    list(APPEND configure_args "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}")
endif()
if(CXX_COMPILER)
    list(APPEND configure_args "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}")
endif()
if(COMPILER_LAUNCHER)
    list(APPEND configure_args "-DCMAKE_CXX_COMPILER_LAUNCHER=${COMPILER_LAUNCHER}")
endif()
if(BUILD_TYPE)
    list(APPEND configure_args "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}")
endif()
if(CXX_FLAGS)
    list(APPEND configure_args "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}")
endif()
if(LINK_FLAGS)
    list(APPEND configure_args "-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS}")
endif()
if(Qt6_DIR)
    list(APPEND configure_args "-DQt6_DIR=${Qt6_DIR}")
endif()
run("configure" "${CMAKE_COMMAND}" ${configure_args})
run("build" "${CMAKE_COMMAND}" --build "${WORK_DIR}/build" --parallel 4)

# The framework's libraries and modules are found through the prefix only.
run("run" "${CMAKE_COMMAND}" -E env
    --unset=QML2_IMPORT_PATH
    "QML_IMPORT_PATH=${PREFIX}/${QML_DIR}"
    "LD_LIBRARY_PATH=${PREFIX}/${LIB_DIR}"
    "${WORK_DIR}/build/torvane-consumer" "${PREFIX}")
message("${last_output}")
