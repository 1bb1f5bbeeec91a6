# Runs a leak canary: a test that leaks one object on purpose. It passes only
# when LeakSanitizer reports that leak, allocated from the canary's own
# function. A canary that exits cleanly, or whose leak is suppressed, means that
# leak checking has been silenced, and then every real leak passes unseen too.
#
#   cmake -Dsite=<function that leaks> -P expectleak.cmake -- <canary> [arguments...]

set(command)
set(seen_separator FALSE)
foreach(i RANGE 1 ${CMAKE_ARGC})
    if(i EQUAL CMAKE_ARGC)
        break()
    endif()
    if(seen_separator)
        list(APPEND command "${CMAKE_ARGV${i}}")
    elseif(CMAKE_ARGV${i} STREQUAL "--")
        set(seen_separator TRUE)
    endif()
endforeach()
if(NOT command OR NOT site)
    message(FATAL_ERROR "usage: cmake -Dsite=<function> -P expectleak.cmake -- <canary> [arguments...]")
endif()

execute_process(COMMAND ${command}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
message("${output}")

if(NOT output MATCHES "Totals: [1-9][0-9]* passed, 0 failed")
    message(FATAL_ERROR "The canary's own test did not pass, so its leak proves nothing.")
endif()
if(result EQUAL 0)
    message(FATAL_ERROR "The canary leaked on purpose and exited cleanly: leak checking is off or silenced.")
endif()
if(NOT output MATCHES "ERROR: LeakSanitizer: detected memory leaks")
    message(FATAL_ERROR "The canary failed (${result}) without a LeakSanitizer report.")
endif()
# LeakSanitizer prints each leak as "Direct leak of ... allocated from:" (or
# "Indirect leak": a QObject and its private part point at each other) and
# its stack; the canary's leak is the one whose stack runs through site.
string(REGEX MATCHALL "(Direct|Indirect) leak of [^\n]*\n(    #[^\n]*\n)+" leaks "${output}")
set(found FALSE)
foreach(leak IN LISTS leaks)
    string(FIND "${leak}" " in ${site}" at)
    if(at GREATER_EQUAL 0)
        set(found TRUE)
    endif()
endforeach()
if(NOT found)
    message(FATAL_ERROR "LeakSanitizer reported no leak allocated in ${site}.")
endif()
