# Warning, sanitizer and fuzzing flags shared by every target of the project.

add_library(vexa_options INTERFACE)
target_compile_options(vexa_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Wcast-align
    $<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual>
    $<$<BOOL:${VEXA_WERROR}>:-Werror>)

if(VEXA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# Each driver library exports exactly one symbol; everything else stays hidden.
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# vexa_add_test(NAME SOURCES... LIBS...) — one GoogleTest program per library
# or core area, registered with CTest.
function(vexa_add_test name)
    cmake_parse_arguments(ARG "SERIAL" "" "SOURCES;LIBS;ENV" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main vexa_options)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    # SERIAL: a test that keeps both cores busy on its own (many programs at
    # once) runs alone, so that it neither starves nor is starved by others.
    set(serial)
    if(ARG_SERIAL)
        set(serial RUN_SERIAL TRUE)
    endif()
    gtest_discover_tests(${name}
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "VEXA_BIN_DIR=${VEXA_BIN_DIR};${ARG_ENV}" ${serial})
endfunction()

# vexa_add_qt_test(NAME SOURCES... LIBS... ENV...) — one Qt Test program on
# the offscreen platform with German regional settings, registered with CTest.
function(vexa_add_qt_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENV;WRAPPER" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test vexa_options)
    set_target_properties(${name} PROPERTIES AUTOMOC ON RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    # WRAPPER: a command that runs the test program (given as its last
    # arguments), e.g. on an X server of its own; its exit code 77 skips.
    add_test(NAME ${name} COMMAND ${ARG_WRAPPER} $<TARGET_FILE:${name}> WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;VEXA_BIN_DIR=${VEXA_BIN_DIR};LC_ALL=de_DE.UTF-8;${ARG_ENV}")
endfunction()

# vexa_add_fuzzer(NAME SOURCES... LIBS...) — a libFuzzer target, built only
# with -DVEXA_FUZZ=ON and clang.
function(vexa_add_fuzzer name)
    if(NOT VEXA_FUZZ)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} vexa_options)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
endfunction()

if(VEXA_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "VEXA_FUZZ needs clang (use the 'fuzz' preset)")
    endif()
    # Libraries the fuzzers link must carry the fuzzer's coverage instrumentation.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
