# vexa_add_driver_library(NAME SOURCES... LIBS... MAP <version script>) — one
# driver library as the program loads it: "<NAME>.so" without the "lib"
# prefix, only DriverProc exported (hidden visibility and the version
# script), no undefined symbols left for the loader to find, and a test that
# checks the exports of the built file.
function(vexa_add_driver_library name)
    cmake_parse_arguments(ARG "" "MAP" "SOURCES;LIBS" ${ARGN})
    add_library(${name} SHARED ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} vexa_options)
    set_target_properties(${name} PROPERTIES
        OUTPUT_NAME ${name}
        PREFIX ""
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON
        LINK_DEPENDS ${ARG_MAP})
    target_link_options(${name} PRIVATE -Wl,--version-script=${ARG_MAP})
    # Fuzzing instrumentation leaves its hooks to the fuzzer executable.
    if(NOT VEXA_FUZZ)
        target_link_options(${name} PRIVATE -Wl,--no-undefined)
    endif()
    add_test(NAME ${name}_exports_only_DriverProc
        COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DLIBRARY=$<TARGET_FILE:${name}>
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckDriverExports.cmake)
endfunction()
