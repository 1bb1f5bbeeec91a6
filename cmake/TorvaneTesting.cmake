# Test registration shared by every test directory.
#
# Each test runs in an environment of its own: the offscreen platform (or Xvfb
# with Mesa's OpenGL for tests that need the scene graph's shader path), the
# build's qml/ tree as import path, and private configuration and data
# directories so that no test reads the machine's own settings or reaches its
# session bus.

find_program(TORVANE_XVFB_RUN xvfb-run)

set(TORVANE_TEST_HOME "${PROJECT_BINARY_DIR}/test-home")
set(TORVANE_LSAN_SUPPRESSIONS "${PROJECT_SOURCE_DIR}/tests/support/lsan.supp")
# For a test whose leaks start deep inside Qt: Qt is built without frame
# pointers, so only full stacks reach the Qt function a suppression names. The
# full unwinder slows every allocation, so it is not the default, and it walks
# only as deep as those functions lie.
set(TORVANE_FULL_LEAK_STACKS "ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:malloc_context_size=12")
set(TORVANE_EXPECT_LEAK_SCRIPT "${PROJECT_SOURCE_DIR}/tests/support/expectleak.cmake")

# The engine plugins of the framework's QML modules. Importing org.halvex.torvane
# imports the other modules through its qmldir, so whatever imports it at run
# time needs all of them built, though it links none.
set(TORVANE_QML_MODULE_PLUGINS Torvaneplugin TorvanePlatformplugin TorvanePrimitivesplugin
    TorvaneDialogsplugin TorvaneDelegatesplugin)

# torvane_uses_qml_modules(<target> ...): builds the module plugins with each target.
function(torvane_uses_qml_modules)
    foreach(target IN LISTS ARGN)
        add_dependencies(${target} ${TORVANE_QML_MODULE_PLUGINS})
    endforeach()
endfunction()

function(_torvane_test_environment out name xvfb)
    set(home "${TORVANE_TEST_HOME}/${name}")
    file(MAKE_DIRECTORY "${home}/config" "${home}/data" "${home}/cache" "${home}/runtime")
    file(CHMOD "${home}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    # An empty user font configuration that exists: fontconfig leaks the path of
    # a missing optional include once the path is long, and the system
    # configuration includes the user's fontconfig/fonts.conf and conf.d.
    file(MAKE_DIRECTORY "${home}/config/fontconfig/conf.d")
    configure_file("${PROJECT_SOURCE_DIR}/tests/support/fonts.conf" "${home}/config/fontconfig/fonts.conf" COPYONLY)
    set(env
        "QML_IMPORT_PATH=${TORVANE_QML_DIR}"
        "QML2_IMPORT_PATH=${TORVANE_QML_DIR}"
        "XDG_CONFIG_HOME=${home}/config"
        "XDG_DATA_HOME=${home}/data"
        "XDG_CACHE_HOME=${home}/cache"
        "XDG_RUNTIME_DIR=${home}/runtime"
        # A session bus address of its own, where no bus listens: left unset,
        # libdbus "autolaunches" a bus through dbus-launch for every xcb test.
        "DBUS_SESSION_BUS_ADDRESS=unix:path=${home}/runtime/bus"
        "XDG_CONFIG_DIRS=${home}/config"
        "XDG_DATA_DIRS=${home}/data"
        "QT_QUICK_CONTROLS_STYLE="
        "QT_LOGGING_RULES="
        "LSAN_OPTIONS=suppressions=${TORVANE_LSAN_SUPPRESSIONS}:print_suppressions=1"
        "ASAN_OPTIONS=detect_leaks=1"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
    if(xvfb)
        list(APPEND env "QT_QPA_PLATFORM=xcb" "QSG_RHI_BACKEND=opengl" "LIBGL_ALWAYS_SOFTWARE=1")
    else()
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    set(${out} "${env}" PARENT_SCOPE)
endfunction()

function(_torvane_register_test name command xvfb)
    cmake_parse_arguments(arg "" "EXPECT_LEAK" "ENVIRONMENT;LABELS" ${ARGN})
    if(arg_EXPECT_LEAK)
        # A leak canary passes only when LeakSanitizer reports its leak.
        set(command ${CMAKE_COMMAND} "-Dsite=${arg_EXPECT_LEAK}" -P "${TORVANE_EXPECT_LEAK_SCRIPT}" -- ${command})
    endif()
    if(xvfb)
        if(NOT TORVANE_XVFB_RUN)
            message(FATAL_ERROR "xvfb-run is needed for ${name}: run tools/install-deps")
        endif()
        # Each test starts probing for a free display at a number of its own, so
        # servers started at the same moment by parallel tests do not race for one.
        get_property(display GLOBAL PROPERTY TORVANE_NEXT_XVFB_DISPLAY)
        if(NOT display)
            set(display 100)
        endif()
        math(EXPR next "${display} + 1")
        set_property(GLOBAL PROPERTY TORVANE_NEXT_XVFB_DISPLAY ${next})
        set(command ${TORVANE_XVFB_RUN} -a -n ${display} -s "-screen 0 1280x1024x24 +extension GLX" ${command})
    endif()
    add_test(NAME ${name} COMMAND ${command})
    _torvane_test_environment(env ${name} "${xvfb}")
    list(APPEND env ${arg_ENVIRONMENT})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300 LABELS "${arg_LABELS}")
endfunction()

# A C++ test built with QtTest.
#
#   torvane_add_test(<name> SOURCES ... [LIBRARIES ...] [XVFB] [QML_MODULES]
#                    [ENVIRONMENT VAR=value ...] [ARGS ...] [EXPECT_LEAK <function>])
# QML_MODULES: the test imports the framework's modules (torvane_uses_qml_modules).
# EXPECT_LEAK makes the test a leak canary: it passes only when LeakSanitizer
# reports a leak allocated in <function> (tests/support/expectleak.cmake).
# One executable can back several CTest entries: give each scenario its own
# torvane_add_test_scenario() so process-wide caches start fresh.
# Settings every test executable shares.
function(_torvane_setup_test_executable name)
    target_link_libraries(${name} PRIVATE TorvaneTestGlDriver ${ARGN})
    # Framework libraries are often linked only for what loading them registers.
    target_link_options(${name} PRIVATE "LINKER:--no-as-needed")
    torvane_set_warnings(${name})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/tests/bin")
endfunction()

function(torvane_add_test name)
    cmake_parse_arguments(arg "XVFB;QML_MODULES" "EXPECT_LEAK" "SOURCES;LIBRARIES;ENVIRONMENT;ARGS;LABELS" ${ARGN})
    qt_add_executable(${name} ${arg_SOURCES})
    _torvane_setup_test_executable(${name} Qt6::Test TorvaneTestSupport ${arg_LIBRARIES})
    if(arg_QML_MODULES)
        torvane_uses_qml_modules(${name})
    endif()
    _torvane_register_test(${name} "$<TARGET_FILE:${name}>;${arg_ARGS}" "${arg_XVFB}"
        ENVIRONMENT ${arg_ENVIRONMENT} LABELS ${arg_LABELS} EXPECT_LEAK "${arg_EXPECT_LEAK}")
endfunction()

# Another CTest entry of an existing test executable, in its own process and
# environment.
#
#   torvane_add_test_scenario(<name> TARGET <test executable> [XVFB]
#                             [ENVIRONMENT ...] [ARGS ...] [EXPECT_LEAK <function>])
function(torvane_add_test_scenario name)
    cmake_parse_arguments(arg "XVFB" "TARGET;EXPECT_LEAK" "ENVIRONMENT;ARGS;LABELS" ${ARGN})
    _torvane_register_test(${name} "$<TARGET_FILE:${arg_TARGET}>;${arg_ARGS}" "${arg_XVFB}"
        ENVIRONMENT ${arg_ENVIRONMENT} LABELS ${arg_LABELS} EXPECT_LEAK "${arg_EXPECT_LEAK}")
endfunction()

# A QML test run by Qt Quick Test over the tst_*.qml files of DIRECTORY.
#
#   torvane_add_qml_test(<name> DIRECTORY <dir> [SOURCES extra.cpp ...]
#                        [LIBRARIES ...] [XVFB] [ENVIRONMENT ...] [EXPECT_LEAK <function>])
# SOURCES may provide a setup class of their own through QUICK_TEST_MAIN_WITH_SETUP;
# without them the runner uses the shared setup object `TestSetup`
# (tests/support/quicktestsetup.h). The runner imports from the build's qml/ tree,
# so it is built with every module plugin.
function(torvane_add_qml_test name)
    cmake_parse_arguments(arg "XVFB" "DIRECTORY;EXPECT_LEAK" "SOURCES;LIBRARIES;ENVIRONMENT;LABELS" ${ARGN})
    get_filename_component(dir "${arg_DIRECTORY}" ABSOLUTE)
    if(arg_SOURCES)
        qt_add_executable(${name} ${arg_SOURCES})
    else()
        qt_add_executable(${name} "${PROJECT_SOURCE_DIR}/tests/support/quicktestmain.cpp")
        target_link_libraries(${name} PRIVATE TorvaneQuickTestSetup)
    endif()
    target_compile_definitions(${name} PRIVATE QUICK_TEST_SOURCE_DIR="${dir}")
    _torvane_setup_test_executable(${name} Qt6::QuickTest Qt6::Quick Qt6::Qml ${arg_LIBRARIES})
    torvane_uses_qml_modules(${name})
    _torvane_register_test(${name} "$<TARGET_FILE:${name}>;-import;${TORVANE_QML_DIR}" "${arg_XVFB}"
        ENVIRONMENT ${arg_ENVIRONMENT} LABELS ${arg_LABELS} EXPECT_LEAK "${arg_EXPECT_LEAK}")
endfunction()
