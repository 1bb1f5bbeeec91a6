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
    get_filename_component(qmldir_dir "${qmldir_source}" DIRECTORY)
    if(EXISTS "${qmldir_dir}/publictypes.cmake")
        _torvane_public_types(${target} "${qmldir_dir}/publictypes.cmake" TORVANE_PUBLIC_TYPES)
        file(READ "${qmldir_source}" qmldir_text)
        if(NOT qmldir_text MATCHES "@TORVANE_PUBLIC_TYPES@")
            message(FATAL_ERROR "${qmldir_source} has no @TORVANE_PUBLIC_TYPES@ line for the types of ${qmldir_dir}/publictypes.cmake")
        endif()
        configure_file("${qmldir_source}" "${qmldir_build}" @ONLY)
    else()
        configure_file("${qmldir_source}" "${qmldir_build}" COPYONLY)
    endif()
    set_source_files_properties("${qmldir_build}" PROPERTIES QT_RESOURCE_ALIAS qmldir)
    qt_add_resources(${target} "${uri_name}_qmldir"
        PREFIX "/qt/qml/${uri_path}"
        FILES "${qmldir_build}")
endfunction()

# The public QML types of a module whose engine plugin registers them itself,
# read from <list file>: the entries of TORVANE_PUBLIC_TYPES, each
# "<name> <major>.<minor> <file>". Sets <out> to their qmldir lines and writes
# <target lowercase>publictypes_p.h, the same list as a table for the plugin
# and the tests, into <target>'s build interface.
#
#   _torvane_public_types(<target> <list file> <out>)
function(_torvane_public_types target list_file out)
    unset(TORVANE_PUBLIC_TYPES)
    include("${list_file}")
    if(NOT TORVANE_PUBLIC_TYPES)
        message(FATAL_ERROR "${list_file} sets no TORVANE_PUBLIC_TYPES")
    endif()
    set(lines)
    set(entries)
    set(names)
    foreach(entry IN LISTS TORVANE_PUBLIC_TYPES)
        if(NOT entry MATCHES "^([A-Z][A-Za-z0-9_]*) ([0-9]+)\\.([0-9]+) ([A-Za-z0-9_/.-]+\\.qml)$")
            message(FATAL_ERROR "${list_file}: \"${entry}\" is not \"<Name> <major>.<minor> <file>.qml\"")
        endif()
        if(CMAKE_MATCH_1 IN_LIST names)
            message(FATAL_ERROR "${list_file} lists ${CMAKE_MATCH_1} twice")
        endif()
        list(APPEND names "${CMAKE_MATCH_1}")
        list(APPEND lines "${entry}")
        list(APPEND entries "    {\"${CMAKE_MATCH_1}\", ${CMAKE_MATCH_2}, ${CMAKE_MATCH_3}, \"${CMAKE_MATCH_4}\"},")
    endforeach()
    list(JOIN lines "\n" lines)
    list(JOIN entries "\n" entries)
    file(RELATIVE_PATH list_name "${PROJECT_SOURCE_DIR}" "${list_file}")

    string(TOLOWER "${target}" header_name)
    set(header_dir "${CMAKE_CURRENT_BINARY_DIR}/publictypes")
    file(CONFIGURE OUTPUT "${header_dir}/${header_name}publictypes_p.h" @ONLY CONTENT [=[
// Written by the build from @list_name@: edit the list there.
#pragma once

// The module's public QML types in the order its qmldir lists them, each with
// the version it appeared in and its file beside the qmldir.
struct PublicType {
    const char *name;
    int majorVersion;
    int minorVersion;
    const char *fileName;
};

inline constexpr PublicType publicTypes[] = {
@entries@
};
]=])
    target_include_directories(${target} PUBLIC "$<BUILD_INTERFACE:${header_dir}>")
    set(${out} "${lines}" PARENT_SCOPE)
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
# The package's one include directory: headers are named
# <Torvane/<Library>/<header>.h> below it, never by their bare file name.
set(TORVANE_INSTALL_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}")
set(TORVANE_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/Torvane")
# In the build tree, <Torvane/<Library>/<header>.h> forwards to the source.
set(TORVANE_BUILD_INCLUDEDIR "${PROJECT_BINARY_DIR}/include")
set(_torvane_header_rewrite_script "${CMAKE_CURRENT_LIST_DIR}/TorvaneInstallHeader.cmake")

# Installed libraries find the others beside them; module plugins find them
# from their directory under the QML directory.
set(CMAKE_INSTALL_RPATH "$ORIGIN")

# Makes <target> part of the package as Torvane::<NAME>: the library, and its
# public headers, which are the headers of the directory not named *_p.h, as
# <Torvane/<NAME>/<header>.h>. A library whose only public header is its export
# macro header installs no headers: it is linked for the modules it registers.
#
# The sources include each other by bare name, found beside them; the
# installed copies name each other in full, so that the package needs no
# include directory of its own per library.
#
#   torvane_install_library(<target> NAME <export name>)
function(torvane_install_library target)
    cmake_parse_arguments(arg "" "NAME" "" ${ARGN})
    set_target_properties(${target} PROPERTIES EXPORT_NAME ${arg_NAME})
    add_library(Torvane::${arg_NAME} ALIAS ${target})
    set_property(GLOBAL APPEND PROPERTY TORVANE_PACKAGE_COMPONENTS ${arg_NAME})

    file(GLOB headers RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    list(FILTER headers EXCLUDE REGEX "_p\\.h$")
    set(api_headers ${headers})
    list(FILTER api_headers EXCLUDE REGEX "_export\\.h$")

    target_include_directories(${target} PUBLIC "$<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>")
    if(api_headers)
        target_include_directories(${target} PUBLIC
            "$<BUILD_INTERFACE:${TORVANE_BUILD_INCLUDEDIR}>"
            "$<INSTALL_INTERFACE:${TORVANE_INSTALL_INCLUDEDIR}>")
        set(forward_dir "${TORVANE_BUILD_INCLUDEDIR}/Torvane/${arg_NAME}")
        set(install_dir "${CMAKE_CURRENT_BINARY_DIR}/installed_headers/Torvane/${arg_NAME}")
        string(REPLACE ";" "," header_names "${headers}")
        set(installed)
        foreach(header IN LISTS headers)
            set(source "${CMAKE_CURRENT_SOURCE_DIR}/${header}")
            # One file under both names: #pragma once keeps a translation unit
            # that reaches it both ways from reading it twice.
            file(CONFIGURE OUTPUT "${forward_dir}/${header}" CONTENT "#include \"${source}\"\n")
            add_custom_command(OUTPUT "${install_dir}/${header}"
                COMMAND "${CMAKE_COMMAND}" "-DINPUT=${source}" "-DOUTPUT=${install_dir}/${header}"
                        "-DLIBRARY=${arg_NAME}" "-DHEADERS=${header_names}" -P "${_torvane_header_rewrite_script}"
                DEPENDS "${source}" "${_torvane_header_rewrite_script}"
                COMMENT "Writing the installed copy of Torvane/${arg_NAME}/${header}"
                VERBATIM)
            list(APPEND installed "${install_dir}/${header}")
        endforeach()
        add_custom_target(${target}_installed_headers ALL DEPENDS ${installed})
        install(FILES ${installed} DESTINATION "${TORVANE_INSTALL_INCLUDEDIR}/Torvane/${arg_NAME}"
            COMPONENT Torvane_Development)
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
#
# The package is versioned as the framework (PROJECT_VERSION); its QML modules
# keep versions of their own (2, and 254 for the delegates and private modules).
function(torvane_install_package)
    install(DIRECTORY "${TORVANE_QML_DIR}/" DESTINATION "${TORVANE_INSTALL_QMLDIR}"
        COMPONENT Torvane_Runtime
        FILES_MATCHING PATTERN "qmldir" PATTERN "*.qmltypes" PATTERN "*.qml" PATTERN "*.js")

    install(EXPORT TorvaneTargets
        NAMESPACE Torvane::
        DESTINATION "${TORVANE_INSTALL_CMAKEDIR}"
        COMPONENT Torvane_Development)
    # What find_package(Torvane COMPONENTS ...) may ask for: one component per
    # exported library, named as its target.
    get_property(TORVANE_PACKAGE_COMPONENTS GLOBAL PROPERTY TORVANE_PACKAGE_COMPONENTS)
    configure_package_config_file(
        "${PROJECT_SOURCE_DIR}/cmake/TorvaneConfig.cmake.in"
        "${PROJECT_BINARY_DIR}/TorvaneConfig.cmake"
        INSTALL_DESTINATION "${TORVANE_INSTALL_CMAKEDIR}"
        PATH_VARS TORVANE_INSTALL_QMLDIR)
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
