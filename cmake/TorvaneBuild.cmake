# Build settings shared by every target of the project.

function(torvane_set_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(TORVANE_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

if(TORVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# A QML-backed shared library of the framework. Wraps qt_add_qml_module with the
# project's fixed choices: the /qt/qml resource prefix (Qt 6.4 defaults to /), an
# explicit version, the qmldir tree under <build>/qml, and a qmldir written by
# hand (QMLDIR), exactly as the module presents itself, since Qt 6.4 cannot
# generate every line the modules need.
#
#   torvane_add_qml_library(<target> URI <uri> VERSION <version> QMLDIR <file>
#                           [qt_add_qml_module args...])
function(torvane_add_qml_library target)
    cmake_parse_arguments(arg "" "URI;VERSION;QMLDIR" "" ${ARGN})
    string(REPLACE "." "/" uri_path "${arg_URI}")
    set(output_dir "${TORVANE_QML_DIR}/${uri_path}")
    qt_add_library(${target} SHARED)
    qt_add_qml_module(${target}
        URI ${arg_URI}
        VERSION ${arg_VERSION}
        RESOURCE_PREFIX /qt/qml
        OUTPUT_DIRECTORY "${output_dir}"
        NO_GENERATE_QMLDIR
        ${arg_UNPARSED_ARGUMENTS})
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME ${target}
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR})
    torvane_set_warnings(${target})
    torvane_add_qmldir(${target} URI ${arg_URI} QMLDIR ${arg_QMLDIR})

    # Module plugins are named after their URI, as the qmldir files name them.
    if(TARGET ${target}plugin)
        string(REPLACE "." "_" uri_name "${arg_URI}")
        set_target_properties(${target}plugin PROPERTIES OUTPUT_NAME "qml_${uri_name}_${target}plugin")
    endif()
endfunction()

# Installs a hand-written qmldir into <target>'s resources under the module's
# directory, and into the build's qml/ tree where the engine looks for it.
#
# The source file is not called "qmldir": qmllint and qmlls read a qmldir in the
# directory of the file they check, and one in the source tree names a qmltypes
# file that exists only in the build tree. The resources carry the build-tree
# copy, which sits beside the generated qmltypes, so that qmllint's resource
# mapping leads to a complete module as well.
#
#   torvane_add_qmldir(<target> URI <uri> QMLDIR <file>)
function(torvane_add_qmldir target)
    cmake_parse_arguments(arg "" "URI;QMLDIR" "" ${ARGN})
    string(REPLACE "." "/" uri_path "${arg_URI}")
    string(REPLACE "." "_" uri_name "${arg_URI}")
    get_filename_component(qmldir_source "${arg_QMLDIR}" ABSOLUTE)
    set(qmldir_build "${TORVANE_QML_DIR}/${uri_path}/qmldir")
    configure_file("${qmldir_source}" "${qmldir_build}" COPYONLY)
    set_source_files_properties("${qmldir_build}" PROPERTIES QT_RESOURCE_ALIAS qmldir)
    qt_add_resources(${target} "${uri_name}_qmldir"
        PREFIX "/qt/qml/${uri_path}"
        FILES "${qmldir_build}")
endfunction()
