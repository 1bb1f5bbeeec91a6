# Installs a Torvane build into a clean PREFIX, which the consumer tests share.
#
#   cmake -DBUILD_DIR=<build> -DPREFIX=<prefix> -P installprefix.cmake

foreach(var BUILD_DIR PREFIX)
    if(NOT ${var})
        message(FATAL_ERROR "installprefix.cmake needs -D${var}=...")
    endif()
endforeach()

# Nothing of an earlier install may stand in for this one.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "install failed (${result}):\n${output}")
endif()
