# Writes the installed copy of a public header: its includes of the library's
# other public headers, by bare name in the source tree, become
# <Torvane/<LIBRARY>/<header>.h>. Any other quoted include would reach a file
# the package does not install, so it stops the build.
#
#   cmake -DINPUT=<header> -DOUTPUT=<file> -DLIBRARY=<name> -DHEADERS=<a.h,b.h,...>
#         -P TorvaneInstallHeader.cmake

cmake_minimum_required(VERSION 3.21)

foreach(var INPUT OUTPUT LIBRARY HEADERS)
    if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
        message(FATAL_ERROR "TorvaneInstallHeader.cmake needs -D${var}=...")
    endif()
endforeach()
string(REPLACE "," ";" headers "${HEADERS}")

file(READ "${INPUT}" content)
set(result "${content}")
string(REGEX MATCHALL "#[ \t]*include[ \t]*\"[^\"]*\"" includes "${content}")
foreach(include IN LISTS includes)
    string(REGEX REPLACE ".*\"([^\"]*)\"" "\\1" name "${include}")
    if(NOT name IN_LIST headers)
        message(FATAL_ERROR "${INPUT} includes \"${name}\", which is not a public header of Torvane::${LIBRARY}")
    endif()
    string(REPLACE "${include}" "#include <Torvane/${LIBRARY}/${name}>" result "${result}")
endforeach()

file(WRITE "${OUTPUT}" "${result}")
