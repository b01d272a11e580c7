# Install layout. The program loads its drivers, language modules, help and
# ARCHIV.DEF from its own directory, so all of it goes side by side into
# <prefix>/lib/vexawork. The launchers in <prefix>/bin are relative links:
# /proc/self/exe resolves them to that directory, and $ORIGIN (the install
# RPATH) to libtmpext.so beside the programs. The whole tree can be moved.
include(GNUInstallDirs)

set(VEXA_INSTALL_DIR lib/vexawork)

# Programs that get a launcher in bin; the GUI only when it is built.
set(VEXA_INSTALL_PROGRAMS)
foreach(program vexawork vexacli vexasim)
    if(TARGET ${program})
        list(APPEND VEXA_INSTALL_PROGRAMS ${program})
    endif()
endforeach()
set(VEXA_INSTALL_LIBRARIES serdrv32 protdrv32 tmpext)

install(TARGETS ${VEXA_INSTALL_PROGRAMS}
    RUNTIME DESTINATION ${VEXA_INSTALL_DIR})
install(TARGETS ${VEXA_INSTALL_LIBRARIES}
    LIBRARY DESTINATION ${VEXA_INSTALL_DIR})

# Files the build copies beside the programs. The shipped archive
# definitions (data/) serve both front ends.
set(VEXA_INSTALL_DATA ARCHIV.DEF)
# The language modules serve both front ends.
if(TARGET vexa_language_modules)
    list(APPEND VEXA_INSTALL_DATA vexawork.DEU vexawork.ENU)
endif()
if(TARGET vexawork)
    list(APPEND VEXA_INSTALL_DATA vexawork-help.html vexawork-help-en.html)
endif()
list(TRANSFORM VEXA_INSTALL_DATA PREPEND ${VEXA_BIN_DIR}/ OUTPUT_VARIABLE VEXA_INSTALL_DATA_FILES)
if(VEXA_INSTALL_DATA_FILES)
    install(FILES ${VEXA_INSTALL_DATA_FILES} DESTINATION ${VEXA_INSTALL_DIR})
endif()

# The launchers are made once in the build tree and installed as links.
if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}")
    file(RELATIVE_PATH VEXA_LAUNCHER_TARGET_DIR
        "${CMAKE_INSTALL_BINDIR}" "${CMAKE_INSTALL_PREFIX}/${VEXA_INSTALL_DIR}")
else()
    file(RELATIVE_PATH VEXA_LAUNCHER_TARGET_DIR
        "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${VEXA_INSTALL_DIR}")
endif()
set(VEXA_LAUNCHER_DIR ${CMAKE_BINARY_DIR}/launchers)
file(MAKE_DIRECTORY ${VEXA_LAUNCHER_DIR})
foreach(program IN LISTS VEXA_INSTALL_PROGRAMS)
    file(CREATE_LINK ${VEXA_LAUNCHER_TARGET_DIR}/${program} ${VEXA_LAUNCHER_DIR}/${program} SYMBOLIC)
    install(FILES ${VEXA_LAUNCHER_DIR}/${program} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

# The simulator's example scenarios, for training and trying the program
# after installing it; vexasim finds them there by their bare name.
if(TARGET vexasim)
    file(GLOB VEXA_INSTALL_SCENARIOS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/vexasim/scenarios/*.json)
    install(FILES ${VEXA_INSTALL_SCENARIOS} DESTINATION ${CMAKE_INSTALL_DATADIR}/vexawork/scenarios)
endif()

# Desktop entry and icon: only the GUI is started from a menu.
if(TARGET vexawork)
    install(FILES ${CMAKE_SOURCE_DIR}/packaging/vexawork.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${CMAKE_SOURCE_DIR}/packaging/vexawork.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

# Installs the build into a temporary prefix, moves it, and runs the
# installed console program through its launcher.
set(VEXA_INSTALL_TEST_FILES ${VEXA_INSTALL_PROGRAMS} ${VEXA_INSTALL_DATA})
foreach(library IN LISTS VEXA_INSTALL_LIBRARIES)
    list(APPEND VEXA_INSTALL_TEST_FILES $<TARGET_FILE_NAME:${library}>)
endforeach()
if(TARGET vexawork)
    set(VEXA_INSTALL_TEST_DESKTOP ON)
else()
    set(VEXA_INSTALL_TEST_DESKTOP OFF)
endif()
# add_test splits arguments at ';': hand the lists over with ','.
list(JOIN VEXA_INSTALL_PROGRAMS "," VEXA_INSTALL_TEST_PROGRAM_ARG)
list(JOIN VEXA_INSTALL_TEST_FILES "," VEXA_INSTALL_TEST_FILE_ARG)
add_test(NAME install_layout
    COMMAND ${CMAKE_COMMAND}
        -DBUILD_DIR=${CMAKE_BINARY_DIR}
        -DINSTALL_DIR=${VEXA_INSTALL_DIR}
        -DBIN_DIR=${CMAKE_INSTALL_BINDIR}
        -DDATA_DIR=${CMAKE_INSTALL_DATADIR}
        -DPROGRAMS=${VEXA_INSTALL_TEST_PROGRAM_ARG}
        -DFILES=${VEXA_INSTALL_TEST_FILE_ARG}
        -DDESKTOP=${VEXA_INSTALL_TEST_DESKTOP}
        -P ${CMAKE_SOURCE_DIR}/packaging/CheckInstall.cmake)
set_tests_properties(install_layout PROPERTIES TIMEOUT 120)
include(VexaPackage)
