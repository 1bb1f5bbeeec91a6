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
    _torvane_install_module_plugin(${target} ${arg_URI})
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

# ---------------------------------------------------------------------------
# Installation: libraries under lib/, public headers under
# include/Torvane/<Library>/, QML modules under the Qt QML directory of the
# prefix, and a CMake package with the targets Torvane::<Library>.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# Qt gives its QML directory relative to its own prefix; the framework's
# modules go to the same place relative to the install prefix, where an
# application installed beside them finds them.
set(_torvane_default_qmldir "${QT6_INSTALL_QML}")
if(IS_ABSOLUTE "${_torvane_default_qmldir}")
    file(RELATIVE_PATH _torvane_default_qmldir "${QT6_INSTALL_PREFIX}" "${_torvane_default_qmldir}")
endif()
if(_torvane_default_qmldir STREQUAL "")
    set(_torvane_default_qmldir "${CMAKE_INSTALL_LIBDIR}/qml")
endif()
set(TORVANE_INSTALL_QMLDIR "${_torvane_default_qmldir}" CACHE STRING
    "Directory of the QML modules, relative to the install prefix")
set(TORVANE_INSTALL_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}/Torvane")
set(TORVANE_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/Torvane")

# Installed libraries find the others beside them; module plugins find them
# from their directory under the QML directory.
set(CMAKE_INSTALL_RPATH "$ORIGIN")

# Makes <target> part of the package as Torvane::<NAME>: its include path, the
# library, and its public headers, which are the headers of the directory not
# named *_p.h. A library whose only public header is its export macro header
# installs no headers: it is linked for the modules it registers.
#
#   torvane_install_library(<target> NAME <export name>)
function(torvane_install_library target)
    cmake_parse_arguments(arg "" "NAME" "" ${ARGN})
    set_target_properties(${target} PROPERTIES EXPORT_NAME ${arg_NAME})
    add_library(Torvane::${arg_NAME} ALIAS ${target})

    file(GLOB headers RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    list(FILTER headers EXCLUDE REGEX "_p\\.h$")
    set(api_headers ${headers})
    list(FILTER api_headers EXCLUDE REGEX "_export\\.h$")

    target_include_directories(${target} PUBLIC "$<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>")
    if(api_headers)
        set(include_dir "${TORVANE_INSTALL_INCLUDEDIR}/${arg_NAME}")
        target_include_directories(${target} INTERFACE "$<INSTALL_INTERFACE:${include_dir}>")
        install(FILES ${headers} DESTINATION "${include_dir}" COMPONENT Torvane_Development)
    endif()

    # Qt's type registration takes a library named <X>Private, or one beside a
    # target of that name (Torvane beside TorvanePrivate), for a Qt module with
    # private headers and includes its *_p.h files as <private/name_p.h>.
    # Forwarding headers under the build directory give those names.
    file(GLOB private_headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*_p.h")
    set(forward_dir "${CMAKE_CURRENT_BINARY_DIR}/private_includes")
    foreach(header IN LISTS private_headers)
        get_filename_component(name "${header}" NAME)
        file(CONFIGURE OUTPUT "${forward_dir}/private/${name}" CONTENT "#include \"${header}\"\n")
    endforeach()
    target_include_directories(${target} PRIVATE "$<BUILD_INTERFACE:${forward_dir}>")

    install(TARGETS ${target} EXPORT TorvaneTargets
        LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT Torvane_Runtime
                NAMELINK_COMPONENT Torvane_Development)
endfunction()

# Installs <target>'s module plugin (if it has one) into the module's directory.
function(_torvane_install_module_plugin target uri)
    if(NOT TARGET ${target}plugin)
        return()
    endif()
    string(REPLACE "." "/" uri_path "${uri}")
    set(destination "${TORVANE_INSTALL_QMLDIR}/${uri_path}")
    file(RELATIVE_PATH to_libdir "/${destination}" "/${CMAKE_INSTALL_LIBDIR}")
    set_target_properties(${target}plugin PROPERTIES INSTALL_RPATH "$ORIGIN/${to_libdir}")
    install(TARGETS ${target}plugin
        LIBRARY DESTINATION "${destination}" COMPONENT Torvane_Runtime)
endfunction()

# The package: the exported targets, TorvaneConfig.cmake with its version file,
# and the build's QML tree (qmldir, qmltypes and QML files of every module, as
# the build lays them out; the compiled QML is in the libraries).
function(torvane_install_package)
    install(DIRECTORY "${TORVANE_QML_DIR}/" DESTINATION "${TORVANE_INSTALL_QMLDIR}"
        COMPONENT Torvane_Runtime
        FILES_MATCHING PATTERN "qmldir" PATTERN "*.qmltypes" PATTERN "*.qml" PATTERN "*.js")

    install(EXPORT TorvaneTargets
        NAMESPACE Torvane::
        DESTINATION "${TORVANE_INSTALL_CMAKEDIR}"
        COMPONENT Torvane_Development)
    configure_package_config_file(
        "${PROJECT_SOURCE_DIR}/cmake/TorvaneConfig.cmake.in"
        "${PROJECT_BINARY_DIR}/TorvaneConfig.cmake"
        INSTALL_DESTINATION "${TORVANE_INSTALL_CMAKEDIR}")
    write_basic_package_version_file(
        "${PROJECT_BINARY_DIR}/TorvaneConfigVersion.cmake"
        VERSION ${PROJECT_VERSION}
        COMPATIBILITY SameMajorVersion)
    install(FILES
        "${PROJECT_BINARY_DIR}/TorvaneConfig.cmake"
        "${PROJECT_BINARY_DIR}/TorvaneConfigVersion.cmake"
        DESTINATION "${TORVANE_INSTALL_CMAKEDIR}"
        COMPONENT Torvane_Development)
endfunction()
